// The second advert SDK's controllers: start-up on the next frame, the app-open advert under its
// remote switch and the other adverts' flags, the backfill's retries and the collapsible banner's
// request rules.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "AdControllersRig.h"
#include "services/GameConfig.h"

namespace servicetest {
namespace {

class GmaControllersTest : public AdControllersRig {
protected:
    VEXA::GA_AOAController& aoa() { return *ga->aoaController; }
    VEXA::GA_CollapsibleBanner& collapsible() { return *ga->collapsibleBanner; }
    // Replaces the whole user data. The level id given here is the progress that the app-open
    // advert's level check reads.
    void SetProgress(int levelId) { manager->userData = UserData(levelId, 0); }

    /// Started with the app-open advert loaded and held.
    std::shared_ptr<ScriptedFullscreenAd> StartWithAppOpenAd() {
        StartSdks();
        // A non-fatal check, because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns one.
        EXPECT_EQ(gmaSdk.appOpenLoads.size(), 1u);
        return gmaSdk.AnswerAppOpenLoad();
    }
};

TEST_F(GmaControllersTest, ControllersLeftUnsetInContentKeepTheirOwnAdUnits) {
    Runtime::BuildScope scope(runtime);
    SceneObject& object = runtime.CreateObject("Bare GMA");
    const VEXA::GA_CollapsibleBanner& banner = object.AddComponent<VEXA::GA_CollapsibleBanner>();
    // Copies the app-open, backfill, banner and banner test units as the components hold them
    // straight after being added, with no content applied.
    const std::string units[] = {object.AddComponent<VEXA::GA_AOAController>().currentAUId,
                                 object.AddComponent<VEXA::GA_InterAdController>().adUnitId, banner.adUnitId, banner.idTest};
    for (const std::string& unit : units) {
        // ca-app-pub-, a 16-digit publisher number, a slash and a 10-digit unit number
        ASSERT_EQ(unit.size(), 11u + 16 + 1 + 10) << unit;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test.
        EXPECT_EQ(unit.rfind("ca-app-pub-", 0), 0u) << unit;
        // The prefix takes 11 characters and the publisher number 16, so the slash stands at index
        // 27 and the unit number starts at 28.
        EXPECT_EQ(unit[27], '/') << unit;
        EXPECT_EQ((unit.substr(11, 16) + unit.substr(28)).find_first_not_of("0123456789"), std::string::npos) << unit;
    }
    // Four distinct values, so no controller shares a unit with another and the test unit differs
    // from the real banner unit.
    EXPECT_EQ(std::set<std::string>(std::begin(units), std::end(units)).size(), 4u);
}

TEST_F(GmaControllersTest, TheSdkCompletionRunsOnTheNextFrameAndStartsTheThreeControllers) {
    ga->Init();
    gmaSdk.CompleteInitialize();
    // The SDK has already reported completion, yet nothing may have changed: the work is queued
    // for the frame that the Step below runs.
    EXPECT_FALSE(ga->inited);
    EXPECT_FALSE(collapsible().gaManager);
    runtime.Step();
    EXPECT_TRUE(ga->inited);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "gma Initialization complete."));
    EXPECT_EQ(collapsible().gaManager.get(), ga.get());
    ASSERT_EQ(gmaSdk.appOpenLoads.size(), 1u);
    EXPECT_EQ(gmaSdk.appOpenLoads[0].adUnitId, kAppOpenUnit);
    EXPECT_TRUE(gmaSdk.pauseOnBackground);
    ASSERT_EQ(gmaSdk.interstitialLoads.size(), 1u);
    EXPECT_EQ(gmaSdk.interstitialLoads[0].adUnitId, kBackfillUnit);
}

TEST_F(GmaControllersTest, ANegativeLevelEnableAOASwitchesAppOpenAdvertsOffForTheRun) {
    // Stored before the SDKs start, so start-up itself must already honour it by requesting no
    // app-open advert.
    VEXA::GameConfig::SetLevelEnableAOA(-1);
    SetProgress(10);
    StartSdks();
    EXPECT_TRUE(gmaSdk.appOpenLoads.empty());
    gmaSdk.ChangeAppState(AppState::Foreground);
    aoa().ShowFirstAOA();
    aoa().ShowAppOpenAd();
    EXPECT_TRUE(gmaSdk.appOpenLoads.empty());
    // Not even the state line is logged, so the foreground event never gets as far as the
    // controller's usual handling.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "App State is Foreground"));
}

TEST_F(GmaControllersTest, TheProgressIndexMustReachLevelEnableAOA) {
    struct Case {
        int progress;
        bool shows;
    };
    VEXA::GameConfig::SetLevelEnableAOA(3);
    std::shared_ptr<ScriptedFullscreenAd> ad = StartWithAppOpenAd();
    // Both rows use the same held advert, so the refused one must come first: progress 2 is below
    // 3 and leaves the advert unshown, then 3 reaches the level and shows it once.
    for (const Case c : {Case{2, false}, Case{3, true}}) {
        SetProgress(c.progress);
        gmaSdk.ChangeAppState(AppState::Foreground);
        EXPECT_EQ(ad->shows, c.shows ? 1 : 0) << c.progress;
    }
    SetProgress(2);
    // Cleared by hand so that the check below can tell an attempt, which would set the flag, from
    // a call turned away by the level check.
    aoa().firstOpen = false;
    aoa().ShowFirstAOA();
    EXPECT_FALSE(aoa().firstOpen);  // not attempted below the level
}

TEST_F(GmaControllersTest, AForegroundReturnShowsTheHeldAdvertAndItsCloseLoadsTheNextAtOnce) {
    std::shared_ptr<ScriptedFullscreenAd> ad = StartWithAppOpenAd();
    SetProgress(1);
    gmaSdk.ChangeAppState(AppState::Background);
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "App State is Background"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "ShowAOA: isShowingAd False IsAppOpenAdAvailable True"));
    ASSERT_EQ(ad->shows, 1);
    // The advert counts as showing once the SDK reports it opened; the scripted advert raises
    // nothing by itself, so the test plays each event.
    ad->opened.Raise();
    EXPECT_TRUE(aoa().isShowingAd);
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(ad->shows, 1);  // already on screen
    // The value goes to the log unscaled, as 1500, and also produces one ad_revenue event named
    // for this SDK.
    ad->paid.Raise(GmaAdValue{1500, GmaPrecisionType::Precise, "USD"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Received paid event. (currency: USD, value: 1500"));
    EXPECT_EQ(Names("ad_revenue"), (std::vector<std::string>{"GMA"}));
    ad->closed.Raise();
    EXPECT_FALSE(aoa().isShowingAd);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_FALSE(aoa().IsAppOpenAdAvailable());
    // Answering a load takes it off the list, so the one entry here is a new request made by the
    // close.
    EXPECT_EQ(gmaSdk.appOpenLoads.size(), 1u);  // the next one, at once
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "app open ad still loading"));
}

TEST_F(GmaControllersTest, NoAppOpenAdvertWhileTheLoadingScreenRunsOrAnotherFullScreenAdvertShows) {
    std::shared_ptr<ScriptedFullscreenAd> ad = StartWithAppOpenAd();
    SetProgress(1);
    // The loading screen blocks the show through the bridge's flag, and the held advert stays
    // loaded.
    bridge->IsLoading = true;
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(ad->shows, 0);
    bridge->IsLoading = false;

    RunSeconds(25);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    bridge->ShowRewardedAds(nullptr);
    // Fatal if the rewarded advert is not up, since the refusal below would then prove nothing.
    ASSERT_TRUE(max->rewardedAdsController->IsShowing);
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(aoa().IsAppOpenAdAvailable());  // kept for the next return
    // The hidden event ends the rewarded advert, leaving the interstitial as the only thing in the
    // way in the next step.
    maxSdk.rewarded.hidden.Raise(kRewardUnit, MaxAdInfo{});

    maxSdk.readyInterstitials.insert(kInterUnit);
    bridge->ShowInterAds(nullptr, false);
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(ad->shows, 0);
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});

    // The same return with nothing else on screen shows the same advert, so the refusals above
    // came from the other adverts and not from a lost one.
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(ad->shows, 1);
}

TEST_F(GmaControllersTest, TwoAppOpenShowsInOneFrameShowOnceAndTheCloseFreesTheNext) {
    std::shared_ptr<ScriptedFullscreenAd> ad = StartWithAppOpenAd();
    SetProgress(1);
    aoa().ShowFirstAOA();                           // start-up
    gmaSdk.ChangeAppState(AppState::Foreground);    // and a return to the foreground, the same frame
    // No opened event has come between the two calls, so the second has to be refused without
    // waiting for the SDK to confirm the first.
    EXPECT_EQ(ad->shows, 1);
    ad->opened.Raise();
    ad->closed.Raise();
    EXPECT_FALSE(aoa().isShowingAd);
    // The close requested this advert. Showing it proves that whatever held back the second call
    // is released again.
    std::shared_ptr<ScriptedFullscreenAd> next = gmaSdk.AnswerAppOpenLoad();
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(next->shows, 1);
}

TEST_F(GmaControllersTest, TheStartUpAdvertIsAttemptedOncePerRun) {
    std::shared_ptr<ScriptedFullscreenAd> ad = StartWithAppOpenAd();
    SetProgress(1);
    ASSERT_TRUE(aoa().IsAppOpenAdAvailable());
    aoa().ShowFirstAOA();
    EXPECT_EQ(ad->shows, 1);
    // A failed show still uses up the start-up attempt: the replacement advert is loaded below,
    // but a second ShowFirstAOA leaves it alone.
    ad->failedToOpen.Raise(MobileAdsError{2, "not now"});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Failed to present the ad (reason: not now)"));
    std::shared_ptr<ScriptedFullscreenAd> next = gmaSdk.AnswerAppOpenLoad();  // requested again at once
    aoa().ShowFirstAOA();
    EXPECT_EQ(next->shows, 0);
}

TEST_F(GmaControllersTest, AFailedAppOpenLoadIsRequestedAgainAfter30SecondsOfRealTime) {
    StartSdks();
    gmaSdk.FailAppOpenLoad(MobileAdsError{3, "No fill."});
    EXPECT_TRUE(log.Contains(LogLevel::Info, "App open ad failed to load with error: No fill."));
    EXPECT_FALSE(aoa().isLoading);
    // With the scale at 0 a wait on the game clock would never end, so a new request can only come
    // from a wait on real time.
    Time::timeScale = 0;  // real time runs on while the game is paused
    const int frames = [&] {
        int n = 0;
        // Counts frames until the request reappears. 30 s at 60 frames a second is 1800, and the
        // limit of 4000 keeps a missing retry from hanging the test.
        while (gmaSdk.appOpenLoads.empty() && n < 4000) {
            runtime.Step();
            ++n;
        }
        return n;
    }();
    // The scale is static, so it is put back before it can reach another test.
    Time::timeScale = 1;
    EXPECT_NEAR(frames, 30 * 60, 1);
    EXPECT_FALSE(aoa().wait);
}

TEST_F(GmaControllersTest, AForegroundReturnWithoutAnAdvertStopsTheReloadWaitAndRequestsAtOnce) {
    StartSdks();
    SetProgress(1);
    gmaSdk.FailAppOpenLoad(MobileAdsError{3, "No fill."});
    ASSERT_TRUE(aoa().wait);
    gmaSdk.ChangeAppState(AppState::Foreground);
    EXPECT_EQ(gmaSdk.appOpenLoads.size(), 1u);
    EXPECT_FALSE(aoa().wait);
    // Longer than the 30 s reload wait, so a wait that was still running would have added a second
    // request by now.
    RunSeconds(31);
    EXPECT_EQ(gmaSdk.appOpenLoads.size(), 1u);  // the stopped wait asks for nothing more
}

TEST_F(GmaControllersTest, ABackfillRequestWithNothingLoadedRunsTheContinuationOnceAtOnce) {
    int continued = 0;
    // The continuation must run even when no advert can be shown, or the caller's flow would stop
    // here.
    ga->ShowInterAds([&] { ++continued; });  // before the SDK is even up
    EXPECT_EQ(continued, 1);
    StartSdks();
    gmaSdk.FailInterstitialLoad(MobileAdsError{3, "No fill."});
    ga->ShowInterAds([&] { ++continued; });
    EXPECT_EQ(continued, 2);
    EXPECT_FALSE(ga->IsInterAdShowing());
}

TEST_F(GmaControllersTest, BackfillRetriesGrowTo64SecondsAndASuccessDoesNotResetThem) {
    StartSdks();
    // Fails the outstanding request, then steps until the next one appears and returns the game
    // time between. Each call therefore needs a request waiting, which the previous retry or a
    // close supplies.
    auto secondsToReload = [&] {
        gmaSdk.FailInterstitialLoad(MobileAdsError{3, "No fill."});
        const double from = Time::time;
        while (gmaSdk.interstitialLoads.empty()) runtime.Step();
        return Time::time - from;
    };
    // The wait doubles with each failure, from 2 s up to 64 s on the sixth, and the seventh stays
    // at 64. The tolerance is one and a half frames.
    for (double seconds : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToReload(), seconds, 1.5 / 60) << seconds;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "interstitial ad failed to load an ad with error : " +
                                                  MobileAdsError{3, "No fill."}.ToString()));
    std::shared_ptr<ScriptedFullscreenAd> ad = gmaSdk.AnswerInterstitialLoad();
    ga->ShowInterAds(nullptr);
    // Closing the shown advert requests the next one, which the call below fails. The wait is
    // still 64 s, not 2, although a load and a show succeeded in between.
    ad->closed.Raise();
    EXPECT_NEAR(secondsToReload(), 64, 1.5 / 60);
}

TEST_F(GmaControllersTest, TheCollapsibleBannerWaitsCollapseCallDelayAfterLaunchAndAfterOpening) {
    StartSdks();
    // 10 s is short of the built-in delay of 30 s; the 21 s further on bring the total to 31, just
    // past it.
    RunSeconds(10);
    ga->ShowBanner();
    EXPECT_TRUE(gmaSdk.banners.empty());
    RunSeconds(21);
    ga->ShowBanner();
    ASSERT_EQ(gmaSdk.banners.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "request collapsible"));
    ScriptedBannerView& first = *gmaSdk.banners[0];
    EXPECT_EQ(first.adUnitId, kCollapsibleUnit);
    EXPECT_EQ(first.position, AdPosition::BottomCenter);
    ga->ShowBanner();
    EXPECT_EQ(gmaSdk.banners.size(), 1u);  // one request at a time
    first.loaded.Raise();
    EXPECT_TRUE(collapsible().isShowing);

    while (Time::time < 100) runtime.Step();
    first.fullScreenOpened.Raise();
    // The delay now counts from this opening: 29.5 s later a request is still refused, and 0.6 s
    // more makes 30.1 and lets it through.
    const double opened = Time::time;
    while (Time::time < opened + 29.5) runtime.Step();
    ga->ShowBanner();
    EXPECT_EQ(gmaSdk.banners.size(), 1u);
    RunSeconds(0.6);
    ga->ShowBanner();
    ASSERT_EQ(gmaSdk.banners.size(), 2u);
    // The old view is destroyed when its replacement is requested, so two banners are not left
    // alive together.
    EXPECT_TRUE(first.destroyed);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Destroying banner view."));
}

TEST_F(GmaControllersTest, ANegativeCollapseCallDelayOrRemovedAdvertsRequestNoBanner) {
    StartSdks();
    // Past the 30 s launch delay, so the refusals below cannot be put down to time.
    RunSeconds(40);
    VEXA::GameConfig::SetCollapseCallDelay(-1);
    ga->ShowBanner();
    EXPECT_TRUE(gmaSdk.banners.empty());
    // Back to a delay that has already passed, leaving the removed adverts as the only reason to
    // refuse.
    VEXA::GameConfig::SetCollapseCallDelay(30);
    bridge->RemoveAds();
    ga->ShowBanner();
    EXPECT_TRUE(gmaSdk.banners.empty());
}

TEST_F(GmaControllersTest, BeforeTheSdkIsUpNoBannerIsRequested) {
    // Longer than the launch delay, so only the SDK not being started can hold the request back.
    RunSeconds(40);
    ga->ShowBanner();
    EXPECT_TRUE(gmaSdk.banners.empty());
}

TEST_F(GmaControllersTest, RequestIdsAreFreshUnlessTheOldRuleApplies) {
    StartSdks();
    RunSeconds(31);
    // Raises loaded before returning because a request still outstanding would block the next. No
    // view is opened, so the delay after an opening does not hold up the later calls.
    auto request = [&] {
        ga->ShowBanner();
        ScriptedBannerView& view = *gmaSdk.banners.back();
        view.loaded.Raise();
        return view.requests.at(0).extras;
    };
    const TextMap first = request();
    const TextMap second = request();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
    EXPECT_EQ(first[1].first, "collapsible_request_id");
    EXPECT_EQ(first[1].second.size(), 36u);
    // The id has the 36-character form of a UUID; index 14 is the first character of the third
    // group, the version digit, so 4 means a random one.
    EXPECT_EQ(first[1].second[14], '4');
    EXPECT_NE(first[1].second, second[1].second);
    VEXA::GameConfig::SetOldRuleCollapsible(true);
    // Under the old rule the id entry is left out altogether, not sent empty or repeated.
    EXPECT_EQ(request(), (TextMap{{"collapsible", "bottom"}}));
}

TEST_F(GmaControllersTest, AFailedBannerLoadTriesAgainInFiveSecondsAndTheSandboxUsesTheTestUnit) {
    collapsible().enableSandbox = true;
    StartSdks();
    RunSeconds(31);
    ga->ShowBanner();
    ASSERT_EQ(gmaSdk.banners.size(), 1u);
    EXPECT_EQ(gmaSdk.banners[0]->adUnitId, kTestBannerUnit);
    gmaSdk.banners[0]->loadFailed.Raise(MobileAdsError{3, "No fill."});
    EXPECT_FALSE(collapsible().isLoading);
    // 4.9 s and then 0.2 s bracket the 5 s retry: nothing yet at 4.9, a second view by 5.1.
    RunSeconds(4.9);
    EXPECT_EQ(gmaSdk.banners.size(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(gmaSdk.banners.size(), 2u);
}

TEST_F(GmaControllersTest, HidingTheBannerWaitsForAnOutstandingRequest) {
    StartSdks();
    RunSeconds(31);
    ga->ShowBanner();
    ScriptedBannerView& view = *gmaSdk.banners[0];
    // While the load is outstanding the call changes nothing and logs nothing; it is not
    // remembered either, so the test has to call it again after loaded.
    ga->HideBanner();
    EXPECT_TRUE(view.visible);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "banner collapsed"));
    view.loaded.Raise();
    ga->HideBanner();
    EXPECT_FALSE(view.visible);
    EXPECT_FALSE(collapsible().isShowing);
    // Hiding keeps the view alive.
    EXPECT_FALSE(view.destroyed);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "banner collapsed"));
}

}  // namespace
}  // namespace servicetest
