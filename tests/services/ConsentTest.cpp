// The consent step: stored consent skips the module, each failure before the form reports the
// error event, and only an error-free dismissal stores the key.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/sdk/ScriptedUserConsent.h"
#include "platform/store/PlayerSettings.h"
#include "services/CMP.h"

namespace servicetest {
namespace {

using namespace engine;

// Drives the consent component through its conversation with the consent module, one answer at a
// time. The fixture builds the component and attaches a counter to each of its two callbacks
// before any frame runs; the first frame then looks for stored consent and otherwise asks the
// module for an update. A test supplies the answers in order: the update, the loaded form, the
// dismissal. Each ending shows in the counters, the log and the googleconsent key.
class ConsentTest : public testing::Test {
protected:
    ConsentTest() {
        PlayerSettings::SetCurrent(&settings);
        Runtime::BuildScope scope(runtime);
        cmp = &runtime.CreateObject("CMP").AddComponent<VEXA::CMP>();
        cmp->consentCallback.AddListener([this] { ++consented; });
        cmp->errorCallback.AddListener([this] { ++failed; });
    }
    // Clears the global pointer while settings is still alive, since members are destroyed after
    // this body.
    ~ConsentTest() override { PlayerSettings::SetCurrent(nullptr); }

    testsupport::TempDir dir;
    // Needs dir to be constructed first. The runtime below is destroyed before the settings, log
    // and module above it.
    PlayerSettings settings{dir.path() / "settings.db"};
    LogCapture log;
    ScriptedUserConsent consent;
    Runtime runtime;
    Ref<VEXA::CMP> cmp;
    int consented = 0;
    int failed = 0;
};

TEST_F(ConsentTest, StoredConsentEndsTheStepOnTheFirstFrameWithoutTheModule) {
    // The component already exists here, so the test also shows that the key is looked up on the
    // first frame and not at creation.
    settings.SetInt("googleconsent", 1);
    runtime.Step();
    EXPECT_EQ(consented, 1);
    EXPECT_TRUE(consent.updates.empty());
    EXPECT_EQ(consent.formLoads, 0);
}

TEST_F(ConsentTest, AFormDismissedWithoutErrorStoresTheKeyAndEndsTheStepOnce) {
    runtime.Step();
    // An assertion that stops the test, because the next line indexes the first element.
    ASSERT_EQ(consent.updates.size(), 1u);
    EXPECT_FALSE(consent.updates[0].tagForUnderAgeOfConsent);
    consent.AnswerUpdate();
    EXPECT_EQ(consent.formLoads, 1);
    std::shared_ptr<ScriptedConsentForm> form = consent.AnswerLoadForm();
    // The form is shown as soon as it has loaded, with no further frame, but showing it does not
    // end the step yet.
    EXPECT_EQ(form->shows, 1);
    EXPECT_EQ(consented, 0);
    consent.DismissForm();
    EXPECT_EQ(consented, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(settings.Has("googleconsent"));
    EXPECT_EQ(settings.GetInt("googleconsent"), 1);
    runtime.RunFrames(5);
    EXPECT_EQ(consented, 1);
}

// A dismissal error still counts as the end of the step, through the consent callback and not the
// error one. With no key stored, the stored-consent shortcut does not apply to a later run.
TEST_F(ConsentTest, AFormDismissedWithAnErrorEndsTheStepButStoresNothing) {
    runtime.Step();
    consent.AnswerUpdate();
    consent.AnswerLoadForm();
    consent.DismissForm(ConsentFormError{5, "dismissed oddly"});
    EXPECT_EQ(consented, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(settings.Has("googleconsent"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "dismissed oddly"));
}

TEST_F(ConsentTest, AFailureBeforeTheFormLogsItsErrorAndReportsTheErrorEvent) {
    struct Case {
        const char* name;
        bool updateFails;
    };
    for (const Case c : {Case{"update", true}, Case{"form load", false}}) {
        SCOPED_TRACE(c.name);
        // Receives the new component's requests in place of the fixture's module, so formLoads
        // starts at zero for each case.
        ScriptedUserConsent module;  // a fresh run of the step
        VEXA::CMP* step = nullptr;
        {
            Runtime::BuildScope scope(runtime);
            step = &runtime.CreateObject("CMP again").AddComponent<VEXA::CMP>();
        }
        // The first pass also gives the fixture's own component its first frame, so these counters
        // listen to the new component alone.
        int errors = 0, over = 0;
        step->errorCallback.AddListener([&] { ++errors; });
        step->consentCallback.AddListener([&] { ++over; });
        runtime.Step();
        // The message differs per case ("update failed", "form load failed") because the log is
        // shared by both passes and an earlier line must not satisfy the later check.
        const ConsentFormError error{2, std::string(c.name) + " failed"};
        if (c.updateFails) {
            module.AnswerUpdate(error);
            EXPECT_EQ(module.formLoads, 0);
        } else {
            module.AnswerUpdate();
            module.FailLoadForm(error);
        }
        EXPECT_EQ(errors, 1);
        EXPECT_EQ(over, 0);
        EXPECT_TRUE(log.Contains(LogLevel::Error, error.message));
        EXPECT_FALSE(settings.Has("googleconsent"));
        // The listeners refer to counters local to this pass, so the component has to go before
        // they do.
        runtime.Destroy(step->sceneObject());
    }
}

TEST_F(ConsentTest, AModuleThatNeverAnswersEndsTheStepWithTheErrorEventAtTheTimeout) {
    constexpr int framesPerSecond = 60;
    runtime.Step();
    // With a 10 s timeout this is 10 * 60 - 2 = 598 frames, 599 with the step above, just short of
    // 600. The four frames after it cross the limit with some room for rounding in the summed
    // frame time.
    runtime.RunFrames(static_cast<int64_t>(VEXA::CMP::TimeoutSeconds) * framesPerSecond - 2);
    EXPECT_EQ(failed, 0);
    runtime.RunFrames(4);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the consent module did not answer within 10 s"));

    consent.AnswerUpdate();  // too late: ignored
    EXPECT_EQ(consent.formLoads, 0);
    EXPECT_EQ(consented, 0);
    EXPECT_EQ(failed, 1);
}

TEST_F(ConsentTest, TheFormOnScreenWaitsForThePlayerPastTheTimeout) {
    runtime.Step();
    consent.AnswerUpdate();
    consent.AnswerLoadForm();
    // Three times the timeout, 1800 frames for 10 s: the limit covers waiting for the module, not
    // the player reading the form.
    runtime.RunFrames(static_cast<int64_t>(VEXA::CMP::TimeoutSeconds) * 60 * 3);
    EXPECT_EQ(failed, 0);
    consent.DismissForm();
    EXPECT_EQ(consented, 1);
}

// A full disk once left the game on its loading screen: the failed write ended the step.
TEST_F(ConsentTest, AConsentThatCannotBeWrittenStillEndsTheStep) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(settings.file().c_str(), &other), SQLITE_OK);
    // An exclusive transaction on a second connection makes SQLite refuse writes from the
    // settings' own connection. It is held from before the first frame until after the dismissal.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    runtime.Step();
    consent.AnswerUpdate();
    consent.AnswerLoadForm();
    consent.DismissForm();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(consented, 1);
    // The key is still visible through the same settings object although its write was refused,
    // and the failure leaves at least one log line.
    EXPECT_TRUE(settings.Has("googleconsent"));
    EXPECT_FALSE(log.lines().empty());
}

}  // namespace
}  // namespace servicetest
