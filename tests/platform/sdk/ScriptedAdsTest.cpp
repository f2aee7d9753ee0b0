/*
 * Exercises the scripted SDK doubles that other tests can use in place of the simulated ones. They
 * answer nothing by themselves: calls are recorded or their handlers kept, and the test decides
 * when an event fires, a load succeeds or fails, or a form is dismissed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Dispatcher.h"
#include "platform/sdk/ScriptedMediationAds.h"
#include "platform/sdk/ScriptedMobileAds.h"
#include "platform/sdk/ScriptedUserConsent.h"

namespace {

using namespace engine;

TEST(ScriptedAdsTest, MediationRecordsCallsAndTheTestFiresEvents) {
    ScriptedMediationAds ads;
    // Constructing the object is enough to make it the current mediation SDK.
    ASSERT_EQ(MediationAds::Current(), &ads);
    std::vector<std::string> seen;
    // The subscriptions are kept in variables because a handler is removed when its subscription
    // is destroyed.
    SdkSubscription init = ads.initialized.Subscribe([&](const MediationConfiguration& c) { seen.push_back(c.countryCode); });
    SdkSubscription hidden = ads.interstitial.hidden.Subscribe([&](const std::string& unit, const MaxAdInfo&) { seen.push_back(unit); });

    ads.Initialize();
    ads.CreateBanner("bn", AdPosition::BottomCenter);
    ads.SetBannerBackgroundColor("bn", Color::Clear());
    // The test sets readiness directly, with no load; showing the advert then uses it up.
    ads.readyInterstitials.insert("in");
    EXPECT_TRUE(ads.IsInterstitialReady("in"));
    ads.ShowInterstitial("in");
    EXPECT_FALSE(ads.IsInterstitialReady("in"));
    // The recorded text holds the arguments as well, the colour as its four components. Asking for
    // readiness leaves no entry.
    EXPECT_EQ(ads.calls, (std::vector<std::string>{"Initialize", "CreateBanner bn BottomCenter",
                                                   "SetBannerBackgroundColor bn 0,0,0,0", "ShowInterstitial in"}));
    EXPECT_EQ(ads.Configuration().countryCode, "") << "not initialised yet";
    // Initialize was merely recorded; this is what runs the initialized handlers, with "US" as the
    // country.
    ads.FireInitialized();
    ads.interstitial.hidden.Raise("in", MaxAdInfo{});
    EXPECT_EQ(seen, (std::vector<std::string>{"US", "in"}));
}

TEST(ScriptedAdsTest, MobileAdsLoadsWaitForTheTestAndMainThreadActionsForTheDispatcher) {
    Dispatcher::Clear();
    ScriptedMobileAds ads;
    std::shared_ptr<MobileFullscreenAd> held;
    // The handler waits inside the double until AnswerAppOpenLoad, which returns the same advert
    // that it passes to the handler.
    ads.LoadAppOpenAd("aoa", {}, [&](std::shared_ptr<MobileFullscreenAd> ad, const MobileAdsError*) { held = ad; });
    ads.LoadInterstitialAd("in", {}, [&](std::shared_ptr<MobileFullscreenAd>, const MobileAdsError* e) {
        EXPECT_EQ(e->message, "No fill.");
    });
    std::shared_ptr<ScriptedFullscreenAd> ad = ads.AnswerAppOpenLoad();
    EXPECT_EQ(held, ad);
    ads.FailInterstitialLoad({3, "No fill."});
    // The one app-open load has been answered already, and answering with none waiting throws.
    EXPECT_THROW(ads.AnswerAppOpenLoad(), std::logic_error);

    bool ran = false;
    ads.RunOnMainThread([&] { ran = true; });
    // The action is queued even though the caller is already on the main thread.
    EXPECT_FALSE(ran);
    Dispatcher::RunPending();
    EXPECT_TRUE(ran);
}

TEST(ScriptedAdsTest, ConsentAnswersRunTheWaitingHandlers) {
    ScriptedUserConsent consent;
    std::vector<std::string> steps;
    consent.Update({}, [&](const std::optional<ConsentFormError>& e) { steps.push_back(e ? e->message : "updated"); });
    consent.AnswerUpdate();
    consent.LoadForm([&](std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>&) {
        // The handler given to Show waits in turn, until DismissForm runs it.
        form->Show([&](const std::optional<ConsentFormError>& e) { steps.push_back(e ? e->message : "dismissed"); });
    });
    consent.AnswerLoadForm();
    EXPECT_EQ(consent.form->shows, 1);
    // Dismissing with an error passes it on, so its message is recorded in place of "dismissed".
    consent.DismissForm(ConsentFormError{5, "closed badly"});
    EXPECT_EQ(steps, (std::vector<std::string>{"updated", "closed badly"}));
    EXPECT_EQ(consent.updates.size(), 1u);
    EXPECT_FALSE(consent.updates[0].tagForUnderAgeOfConsent);
}

}  // namespace
