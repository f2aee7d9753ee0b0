/*
 * Walks the consent flow of update, load, show and answer on a simulated network and a dialog that
 * the test answers itself. Each step of the fixture advances the network and then runs the
 * dispatcher, which is where the callbacks arrive. The dispatcher is shared by the whole process,
 * so its queue is cleared around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "AdsRig.h"
#include "platform/core/Log.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/SimulatedUserConsent.h"

namespace adstest {
namespace {

class ConsentFixture : public ::testing::Test {
protected:
    void SetUp() override { Dispatcher::Clear(); }
    // Runs before the members are destroyed, so no queued callback that captured them is left for
    // a later test.
    void TearDown() override { Dispatcher::Clear(); }

    SimulatedAdNetwork network{Settings(1, 1), 3};
    ConsentDialog dialog{false};
    bool online = true;
    // Built from the members above and therefore declared after them. The lambda reads online at
    // the time of the call, so a test can go offline before Update.
    SimulatedUserConsent consent{network, dialog, [this] { return online; }};

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The network goes first, so that an answer it queues in this step is delivered in the
            // same step.
            network.Advance(kStep);
            Dispatcher::RunPending();
        }
    }

    /// Update, load and show the form, as the consent step does; the dialog is then open.
    void OpenForm() {
        // Success is reported as no error, so the value starts as an error; a callback that never
        // came then fails the check below.
        std::optional<ConsentFormError> updateError{ConsentFormError{-1, "not answered"}};
        consent.Update({}, [&](const std::optional<ConsentFormError>& e) { updateError = e; });
        Frames(AdsRig::FramesFor(1));
        EXPECT_FALSE(updateError.has_value());
        std::shared_ptr<ConsentForm> form;
        consent.LoadForm([&](std::shared_ptr<ConsentForm> f, const std::optional<ConsentFormError>& e) {
            EXPECT_FALSE(e.has_value());
            form = std::move(f);
        });
        Frames(AdsRig::FramesFor(1));
        // Leaves only this helper, not the calling test, so callers check for themselves that the
        // dialog is open.
        ASSERT_NE(form, nullptr);
        form->Show([this](const std::optional<ConsentFormError>& e) { lastDismissal = e; ++dismissals; });
    }

    // Empty before any dismissal as well as after one without error, so it means something only
    // together with the count.
    std::optional<ConsentFormError> lastDismissal;
    int dismissals = 0;
};

class ConsentAnswerTest : public ConsentFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ConsentAnswerTest, EitherAnswerDismissesTheFormWithoutErrorAndRecordsAChoice) {
    const bool accept = GetParam();
    LogCapture log;
    OpenForm();
    ASSERT_TRUE(dialog.open());
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);
    dialog.Answer(accept);
    EXPECT_FALSE(dialog.open());
    EXPECT_EQ(dismissals, 0) << "the dismissal comes through the dispatcher";
    Frames(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_FALSE(lastDismissal.has_value());
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_TRUE(log.Contains(LogLevel::Info, accept ? "consent form accepted" : "consent form declined"));
}

INSTANTIATE_TEST_SUITE_P(AcceptAndDecline, ConsentAnswerTest, ::testing::Bool());

TEST_F(ConsentFixture, TheUpdateFailsOfflineAndTheFormCannotLoadWithoutIt) {
    online = false;
    std::optional<ConsentFormError> updateError;
    consent.Update({}, [&](const std::optional<ConsentFormError>& e) { updateError = e; });
    Frames(AdsRig::FramesFor(1));
    ASSERT_TRUE(updateError.has_value());
    EXPECT_EQ(updateError->errorCode, 2);

    std::optional<ConsentFormError> loadError;
    consent.LoadForm([&](std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>& e) {
        EXPECT_EQ(form, nullptr);
        loadError = e;
    });
    Frames(AdsRig::FramesFor(1));
    EXPECT_TRUE(loadError.has_value());
    EXPECT_FALSE(dialog.open());
}

TEST_F(ConsentFixture, LoadAndShowOnlyAsksWhileConsentIsRequired) {
    consent.Update({}, [](const std::optional<ConsentFormError>&) {});
    Frames(AdsRig::FramesFor(1));
    consent.LoadAndShowConsentFormIfRequired([this](const std::optional<ConsentFormError>& e) { lastDismissal = e; ++dismissals; });
    Frames(AdsRig::FramesFor(1));
    ASSERT_TRUE(dialog.open());
    dialog.Answer(true);
    Frames(1);
    EXPECT_EQ(dismissals, 1);
    // The callback also comes when no form is needed, here within a single frame because there is
    // nothing to load.
    consent.LoadAndShowConsentFormIfRequired([this](const std::optional<ConsentFormError>&) { ++dismissals; });
    Frames(1);
    EXPECT_EQ(dismissals, 2);
    EXPECT_FALSE(dialog.open()) << "consent was obtained: no form";
}

TEST(ConsentDialogTest, HeadlessTheDialogAcceptsByItself) {
    ConsentDialog dialog(true);
    // Tells a refusal (false) from no answer at all (empty). No frames are stepped, so the answer
    // has to come within Open.
    std::optional<bool> answer;
    EXPECT_TRUE(dialog.Open([&](bool accepted) { answer = accepted; }));
    EXPECT_EQ(answer, std::optional<bool>(true));
    EXPECT_FALSE(dialog.open());
}

}  // namespace
}  // namespace adstest
