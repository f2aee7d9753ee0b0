// The advert facade: the two global switches, the interstitial pacing rule, the backfill path,
// the no-adverts notice, the announcement screen and the banner/MREC exclusion, each with the
// continuation counted.
#include <gtest/gtest.h>

#include "AdControllersRig.h"
#include "services/GameConfig.h"
#include "services/ShowInterBtn.h"

namespace servicetest {
namespace {

// Adds one shared count of continuations to the rig. Tests with two requests give one of them its
// own counter, to tell which ran.
class AdFacadeTest : public AdControllersRig {
protected:
    std::function<void()> Continuation() {
        return [this] { ++continued; };
    }
    /// An interstitial is shown and dismissed: the pacing clock starts from now.
    void DismissAnInterstitial() {
        maxSdk.readyInterstitials.insert(kInterUnit);
        max->adDisplayedTime = -1000;  // whatever came before does not hold this one back
        bridge->ShowInterAds(nullptr, false);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(max->interAdsController->IsShowing);
        // The hidden callback ends IsShowing and stamps adDisplayedTime.
        maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
    }

    int continued = 0;
};

TEST_F(AdFacadeTest, IgnoredAdvertsRunEveryContinuationAtOnceAndShowNothing) {
    bridge->ignoreAds = true;
    StartSdks();
    // Well past the pacing delay, so pacing cannot be what holds the interstitial back.
    RunSeconds(30);
    maxSdk.readyInterstitials.insert(kInterUnit);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    maxSdk.banner.loaded.Raise(kBannerUnit, MaxAdInfo{});
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    // Longer than the one second after which a loaded MREC shows itself.
    RunSeconds(2);

    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(continued, 1);
    // Asked directly, the manager also answers true although no advert shows. With the facade
    // calls before and after it, the count comes to 3.
    EXPECT_TRUE(max->ShowRewardAds(Continuation()));
    bridge->ShowRewardedAds(Continuation());
    EXPECT_EQ(continued, 3);
    bridge->ShowBannerAds(true);
    bridge->ShowMRec();
    // rfind with start 0 can match only at the beginning, so this is a prefix test that covers any
    // unit id.
    for (const char* call : {"ShowInterstitial", "ShowRewardedAd", "ShowBanner", "ShowMRec"})
        for (const std::string& made : maxSdk.calls) EXPECT_NE(made.rfind(call, 0), 0u) << made;
}

TEST_F(AdFacadeTest, RemovedAdvertsSkipInterstitialsAndTheMRecButNotRewardedAdverts) {
    StartSdks();
    bridge->RemoveAds();
    EXPECT_EQ(settings.GetInt("removeads"), 1);
    EXPECT_FALSE(VEXA::BridgeController::CanShowAd());
    RunSeconds(30);
    maxSdk.readyInterstitials.insert(kInterUnit);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(2);
    bridge->HideMRec(false);  // the MREC showed itself a second after loading; the game hides it

    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(maxSdk.CalledWith(std::string("ShowInterstitial ") + kInterUnit));
    // The MREC's own show above is already counted, so the check is against this number and not
    // zero.
    const size_t mrecShows = Count(std::string("ShowMRec ") + kMRecUnit);
    bridge->ShowMRec();
    EXPECT_EQ(Count(std::string("ShowMRec ") + kMRecUnit), mrecShows);
    EXPECT_FALSE(bridge->canShowMRec);
    bridge->ShowRewardedAds(Continuation());
    EXPECT_TRUE(maxSdk.CalledWith(std::string("ShowRewardedAd ") + kRewardUnit));
    // The continuation of a rewarded advert runs on the reward callback, which brings the count to
    // 2.
    maxSdk.rewarded.rewardReceived.Raise(kRewardUnit, MediationReward{}, MaxAdInfo{});
    EXPECT_EQ(continued, 2);

    VEXA::BridgeController::SetCanShowAd(true);
    // Allowing adverts again removes the key and does not store a 0.
    EXPECT_FALSE(settings.Has("removeads"));
}

// One start of the pacing clock and one wait after it. Where shows is false, the continuation runs
// at once.
struct PacingCase {
    const char* name;
    bool afterDismissal;  // else after a granted reward; neither: after launch
    bool afterReward;
    double secondsLater;
    bool shows;
};

class PacingTest : public AdFacadeTest, public testing::WithParamInterface<PacingCase> {};

TEST_P(PacingTest, AnInterstitialWaitsIntersDelaySecondsAfterTheLastFullScreenAdvert) {
    const PacingCase& c = GetParam();
    StartSdks();
    if (c.afterDismissal) {
        RunSeconds(25);
        DismissAnInterstitial();
    } else if (c.afterReward) {
        RunSeconds(25);
        maxSdk.readyRewardedAds.insert(kRewardUnit);
        bridge->ShowRewardedAds(nullptr);
        maxSdk.rewarded.rewardReceived.Raise(kRewardUnit, MediationReward{}, MaxAdInfo{});
        // The reward itself stamps the clock, without waiting for the advert to be hidden.
        EXPECT_DOUBLE_EQ(max->adDisplayedTime, Time::time);
    }
    // After launch the gap is counted from 0, the value adDisplayedTime has before any advert. The
    // loop below stops at the first frame where the gap reaches secondsLater.
    const double from = c.afterDismissal || c.afterReward ? max->adDisplayedTime : 0;
    while (Time::time - from < c.secondsLater) runtime.Step();
    maxSdk.readyInterstitials.insert(kInterUnit);
    // The dismissal cases have shown an interstitial already, hence a difference and not a total.
    const int shown = Count(std::string("ShowInterstitial ") + kInterUnit);
    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(Count(std::string("ShowInterstitial ") + kInterUnit) - shown, c.shows ? 1 : 0);
    // A request ends one of two ways: the advert shows and the continuation waits until it is
    // hidden, or it is refused and the continuation runs inside the call.
    EXPECT_EQ(continued, c.shows ? 0 : 1);
    if (c.shows) {
        maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
        EXPECT_EQ(continued, 1);
    }
}

// Each start has one wait short of the 20 second delay (15, 10 or 5) and one that reaches it.
INSTANTIATE_TEST_SUITE_P(
    Delays, PacingTest,
    testing::Values(PacingCase{"launch15", false, false, 15, false}, PacingCase{"launch20", false, false, 20, true},
                    PacingCase{"dismissal10", true, false, 10, false}, PacingCase{"dismissal20", true, false, 20, true},
                    PacingCase{"reward5", false, true, 5, false}, PacingCase{"reward20", false, true, 20, true}),
    [](const testing::TestParamInfo<PacingCase>& info) { return std::string(info.param.name); });

TEST_F(AdFacadeTest, AGapOfExactlyTheDelayPasses) {
    StartSdks();
    maxSdk.readyInterstitials.insert(kInterUnit);
    // Times are set by hand, with no frames between, to hit the edge: 119.5 - 100 = 19.5 is
    // refused and 120 - 100 = 20 passes.
    max->adDisplayedTime = 100;
    Time::time = 119.5;
    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(continued, 1);
    Time::time = 120;
    bridge->ShowInterAds(Continuation(), false);
    // Still 1, because the second request is on screen and holds its continuation.
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(max->interAdsController->IsShowing);
}

TEST_F(AdFacadeTest, TheButtonOutsidePlayAsksForAnInterstitialOnlyWhenTheRemoteSettingAllows) {
    StartSdks();
    RunSeconds(25);
    ShowInterBtn* button = nullptr;
    {
        Runtime::BuildScope scope(runtime);
        button = &runtime.CreateObject("ShowInterBtn").AddComponent<ShowInterBtn>();
    }
    maxSdk.readyInterstitials.insert(kInterUnit);
    VEXA::GameConfig::SetShowInterOutsideGamePlay(false);
    button->click();
    EXPECT_FALSE(log.Contains(LogLevel::Info, "show inter"));
    VEXA::GameConfig::SetShowInterOutsideGamePlay(true);
    button->click();
    EXPECT_TRUE(max->interAdsController->IsShowing);
    // The button asks without the announcement screen.
    EXPECT_FALSE(bridge->preInterUI->sceneObject().activeSelf());
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});  // no continuation to run
    EXPECT_FALSE(max->interAdsController->IsShowing);
}

TEST_F(AdFacadeTest, AFetchedDelayCountsAtTheNextRequest) {
    StartSdks();
    RunSeconds(25);
    DismissAnInterstitial();
    RunSeconds(3);
    // 3 seconds have passed, too few for the 20 second delay but enough for 2, so the delay has to
    // be read at the request and not fixed at the dismissal.
    VEXA::GameConfig::SetIntersDelay(2);
    maxSdk.readyInterstitials.insert(kInterUnit);
    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(max->interAdsController->IsShowing);
}

TEST_F(AdFacadeTest, WithoutAReadyInterstitialOrBackfillTheContinuationRunsOnceAtOnce) {
    StartSdks();
    RunSeconds(25);
    // No backfill load has been answered either, so there is nothing at all to show.
    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(max->interAdsController->IsShowing);
    // Nothing is left stored, so the stray callbacks below find no continuation to run a second
    // time.
    EXPECT_FALSE(max->interAdsController->viewSuccessCallback);
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
    maxSdk.interstitial.displayFailed.Raise(kInterUnit, MediationError{}, MaxAdInfo{});
    RunSeconds(5);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdFacadeTest, AContinuationRunAtOnceByTheBackfillPathMayAskForTheNextInterstitial) {
    StartSdks();
    RunSeconds(25);
    int second = 0;
    // The outer continuation runs inside ShowInterAds and makes a second request there. If the
    // outer call cleared the stored callback after running it, the second request's continuation
    // would be lost.
    bridge->ShowInterAds([&] {
        ++continued;
        maxSdk.readyInterstitials.insert(kInterUnit);
        bridge->ShowInterAds([&] { ++second; }, false);
    }, false);
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(max->interAdsController->IsShowing);
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(continued, 1);
}

TEST_F(AdFacadeTest, WithoutAReadyInterstitialTheLoadedBackfillShowsAndRunsTheContinuationOnceWhenItCloses) {
    StartSdks();
    // Answers the load that start-up left waiting, so a backfill is ready while no mediation
    // interstitial is.
    std::shared_ptr<ScriptedFullscreenAd> backfill = gmaSdk.AnswerInterstitialLoad();
    RunSeconds(25);
    bridge->ShowInterAds(Continuation(), false);
    EXPECT_EQ(backfill->shows, 1);
    EXPECT_EQ(continued, 0);
    // The continuation went to the backfill; a copy left here could run again with a later
    // interstitial.
    EXPECT_FALSE(max->interAdsController->viewSuccessCallback);
    EXPECT_TRUE(ga->IsInterAdShowing());
    backfill->opened.Raise();
    backfill->closed.Raise();
    EXPECT_EQ(continued, 1);
    // A closed backfill counts as a full-screen advert for pacing.
    EXPECT_DOUBLE_EQ(max->adDisplayedTime, Time::time);
    EXPECT_TRUE(backfill->destroyed);
    EXPECT_EQ(gmaSdk.interstitialLoads.size(), 1u);  // the next one is asked for
    // A repeated close finds the continuation already spent.
    backfill->closed.Raise();
    EXPECT_EQ(continued, 1);
    const std::vector<std::string> attribution = AttributionEvents();
    EXPECT_NE(std::find(attribution.begin(), attribution.end(), "af_inters_displayed"), attribution.end());
    const std::vector<std::string> analytics = AnalyticsEvents();
    EXPECT_NE(std::find(analytics.begin(), analytics.end(), "ads_inter_show_backfill"), analytics.end());
}

TEST_F(AdFacadeTest, ABackfillThatFailsToOpenRunsTheContinuationOnceWithoutTouchingThePacingClock) {
    StartSdks();
    std::shared_ptr<ScriptedFullscreenAd> backfill = gmaSdk.AnswerInterstitialLoad();
    RunSeconds(25);
    bridge->ShowInterAds(Continuation(), false);
    backfill->failedToOpen.Raise(MobileAdsError{1, "internal"});
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(ga->IsInterAdShowing());
    // A failure leaves the clock at 0, so the next request is not held back by an advert nobody
    // saw.
    EXPECT_EQ(max->adDisplayedTime, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Interstitial ad failed to open full screen content with error : " +
                                 MobileAdsError{1, "internal"}.ToString()));
}

TEST_F(AdFacadeTest, ARewardedRequestWithNoneReadyShowsTheNoAdsNoticeAndDropsTheContinuation) {
    GamePlay& play = PlayController();
    StartSdks();
    bridge->ShowRewardedAds(Continuation());
    EXPECT_TRUE(play.noAdsUI->activeSelf());
    EXPECT_FALSE(maxSdk.CalledWith(std::string("ShowRewardedAd ") + kRewardUnit));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "show reward"));
    // The wait shows that the continuation was dropped and not merely put off.
    RunSeconds(5);
    EXPECT_EQ(continued, 0);
}

TEST_F(AdFacadeTest, TheAnnouncementScreenPausesTheGameThenTheInterstitialShowsAndTheScreenGoesWhenDisplayed) {
    StartSdks();
    RunSeconds(25);
    maxSdk.readyInterstitials.insert(kInterUnit);
    VEXA::PreInterUI& screen = *bridge->preInterUI;
    bridge->ShowInterAds(Continuation(), true);
    EXPECT_TRUE(screen.sceneObject().activeSelf());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_FALSE(max->interAdsController->IsShowing);
    int pausedFrames = 0;
    // The cap of 300 frames makes a screen that never ends fail the checks below instead of
    // hanging the test.
    while (!maxSdk.CalledWith(std::string("ShowInterstitial ") + kInterUnit) && pausedFrames < 300) {
        EXPECT_EQ(Time::timeScale, 0);
        // Frames go on while timeScale is 0, so the screen's countdown cannot rest on scaled time.
        runtime.Step();
        ++pausedFrames;
    }
    EXPECT_NEAR(pausedFrames, 90, 1);
    // Time resumes once the SDK is asked for the interstitial, but the screen stays up until the
    // SDK reports it displayed, which covers the gap between the two.
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_TRUE(max->interAdsController->IsShowing);
    EXPECT_TRUE(screen.sceneObject().activeSelf());
    maxSdk.interstitial.displayed.Raise(kInterUnit, MaxAdInfo{});
    EXPECT_FALSE(screen.sceneObject().activeSelf());
    EXPECT_EQ(continued, 0);
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
    EXPECT_EQ(continued, 1);
}

TEST_F(AdFacadeTest, WithTheAnnouncementScreenADisplayFailureHidesItAndRunsTheContinuationOnce) {
    StartSdks();
    RunSeconds(25);
    maxSdk.readyInterstitials.insert(kInterUnit);
    bridge->ShowInterAds(Continuation(), true);
    // Past the 1.5 second announcement, so the SDK has been asked for the interstitial.
    RunSeconds(1.6);
    maxSdk.interstitial.displayFailed.Raise(kInterUnit, MediationError{MediationErrorCode::AdDisplayFailed, "gone"},
                                            MaxAdInfo{});
    EXPECT_FALSE(bridge->preInterUI->sceneObject().activeSelf());
    EXPECT_FALSE(max->interAdsController->IsShowing);
    EXPECT_EQ(max->adDisplayedTime, 0);
    // A hidden callback after the failure must not run the continuation again.
    maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
    EXPECT_EQ(continued, 1);
}

TEST_F(AdFacadeTest, TheBannerStaysHiddenWhileTheMRecShowsAndComesBackWhenTheMRecIsHidden) {
    StartSdks();
    const std::string showBanner = std::string("ShowBanner ") + kBannerUnit;
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(1.1);  // the MREC shows itself a second after it loads
    ASSERT_TRUE(max->mrecController->IsShowing);
    maxSdk.banner.loaded.Raise(kBannerUnit, MaxAdInfo{});
    // While the MREC shows, this request does not reach the SDK, so the count stays 0.
    bridge->ShowBannerAds(true);
    EXPECT_FALSE(max->bannerAdsController->IsShowing);
    EXPECT_EQ(Count(showBanner), 0);

    // A hide with true puts the banner up and also stops the MREC's automatic refresh.
    bridge->HideMRec(true);
    EXPECT_FALSE(max->mrecController->IsShowing);
    EXPECT_TRUE(max->bannerAdsController->IsShowing);
    EXPECT_EQ(Count(showBanner), 1);
    EXPECT_TRUE(maxSdk.CalledWith(std::string("StopMRecAutoRefresh ") + kMRecUnit));

    bridge->ShowMRec();  // hides the banner again
    EXPECT_TRUE(bridge->canShowMRec);
    EXPECT_TRUE(max->mrecController->IsShowing);
    EXPECT_FALSE(max->bannerAdsController->IsShowing);
    EXPECT_TRUE(maxSdk.CalledWith(std::string("HideBanner ") + kBannerUnit));
}

TEST_F(AdFacadeTest, AnMRecThatLoadsShowsItselfASecondLaterUnlessItsObjectIsInactiveOrAdvertsAreIgnored) {
    StartSdks();
    const std::string showMRec = std::string("ShowMRec ") + kMRecUnit;
    max->bannerAdsController->ShowBanner();  // the play controller wanted the banner
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    // 54 frames fall short of the one second wait; the 12 frames below pass it.
    RunSeconds(0.9);
    EXPECT_FALSE(max->mrecController->IsShowing);
    RunSeconds(0.2);
    EXPECT_TRUE(max->mrecController->IsShowing);
    EXPECT_FALSE(max->bannerAdsController->IsShowing);

    max->mrecController->HideMREC();
    // The MREC controller lives on this object. A load that arrives while it is inactive shows
    // nothing, and is not made up for once the object is active again.
    max->sceneObject().SetActive(false);
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(2);
    max->sceneObject().SetActive(true);
    RunSeconds(2);
    EXPECT_FALSE(max->mrecController->IsShowing);

    bridge->ignoreAds = true;
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(2);
    EXPECT_FALSE(max->mrecController->IsShowing);
    // Of the three loads, the first alone led to a show.
    EXPECT_EQ(Count(showMRec), 1);
}

TEST_F(AdFacadeTest, AHideCancelsTheShowThatAnEarlierLoadAskedFor) {
    StartSdks();
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(1.1);
    ASSERT_TRUE(max->mrecController->IsShowing);
    // Its show is due one second from here. The hide comes at 0.5 and the last wait ends at 1.5,
    // so a show that was not cancelled would be seen.
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});  // a refresh while it shows
    RunSeconds(0.5);
    bridge->HideMRec(true);  // the screen puts it away before the refresh's show is due
    RunSeconds(1);
    EXPECT_FALSE(max->mrecController->IsShowing);
    EXPECT_TRUE(max->bannerAdsController->IsShowing);
}

TEST_F(AdFacadeTest, AnMRecThatLoadsAfterTheGameHidItStaysHiddenUntilTheGameAsksForIt) {
    StartSdks();
    // The hide counts although nothing is on screen yet: it holds back the self-show of a later
    // load until ShowMRec() is called.
    bridge->HideMRec(true);  // a level opened before the MREC had loaded
    maxSdk.mrec.loaded.Raise(kMRecUnit, MaxAdInfo{});
    RunSeconds(2);
    EXPECT_FALSE(max->mrecController->IsShowing);
    bridge->ShowMRec();
    EXPECT_TRUE(max->mrecController->IsShowing);
}

// While a full-screen advert of a format is announced or on screen, a new request of that format
// is refused: its continuation runs at once (a rewarded one earns nothing), and the first keeps
// its own, which runs once when it ends.
TEST_F(AdFacadeTest, ASecondInterstitialRequestWhileOneIsAnnouncedOrShowsContinuesAtOnce) {
    for (bool preinter : {false, true}) {
        SCOPED_TRACE(preinter ? "announced" : "on screen");
        StartSdks();
        RunSeconds(25);
        // Rules out pacing as the reason for the refusal, in the second round as well as the
        // first.
        max->adDisplayedTime = -1000;
        maxSdk.readyInterstitials.insert(kInterUnit);
        const int shown = Count(std::string("ShowInterstitial ") + kInterUnit);
        int first = 0;
        bridge->ShowInterAds([&] { ++first; }, preinter);
        // In the announced round the SDK has not been asked yet, so a guard that looked only for
        // an advert on screen would let this request through.
        bridge->ShowInterAds(Continuation(), preinter);
        EXPECT_EQ(continued, 1);
        RunSeconds(2);  // the announcement's pause, when there is one
        EXPECT_EQ(Count(std::string("ShowInterstitial ") + kInterUnit) - shown, 1);
        maxSdk.interstitial.displayed.Raise(kInterUnit, MaxAdInfo{});
        // Being displayed is not the end: the first continuation waits for the hidden callback.
        EXPECT_EQ(first, 0);
        maxSdk.interstitial.hidden.Raise(kInterUnit, MaxAdInfo{});
        EXPECT_EQ(first, 1);
        EXPECT_EQ(continued, 1);
        continued = 0;
    }
}

TEST_F(AdFacadeTest, ASecondRewardedRequestWhileOneShowsIsRefusedAndTheFirstKeepsItsReward) {
    StartSdks();
    RunSeconds(3);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    int first = 0;
    // Has its own counter, so that a reward paid to the wrong continuation would show.
    bridge->ShowRewardedAds([&] { ++first; });
    bridge->ShowRewardedAds(Continuation());
    EXPECT_EQ(Count(std::string("ShowRewardedAd ") + kRewardUnit), 1);
    maxSdk.rewarded.rewardReceived.Raise(kRewardUnit, MediationReward{"coin", 1}, MaxAdInfo{});
    // Hiding the advert after the reward does not pay a second time.
    maxSdk.rewarded.hidden.Raise(kRewardUnit, MaxAdInfo{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(continued, 0);
}

TEST_F(AdFacadeTest, ASecondBackfillRequestWhileOneShowsContinuesAtOnceAndTheFirstCloseStampsThePacing) {
    StartSdks();
    std::shared_ptr<ScriptedFullscreenAd> backfill = gmaSdk.AnswerInterstitialLoad();
    RunSeconds(25);
    int first = 0;
    // Called directly and not through ShowInterAds, so the backfill path itself has to refuse the
    // second request.
    bridge->ShowBackfillInterAds([&] { ++first; });
    bridge->ShowBackfillInterAds(Continuation());
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(backfill->shows, 1);
    backfill->opened.Raise();
    backfill->closed.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_DOUBLE_EQ(max->adDisplayedTime, Time::time);
}

}  // namespace
}  // namespace servicetest
