// The mediation SDK's format controllers: start-up order, load retries, the showing flags, the
// rewarded continuation and the impression-revenue report.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "AdControllersRig.h"

namespace servicetest {
namespace {

// Adds nothing to the rig. It gives the tests their own suite name and serves as the base of
// RetryTest.
class MaxControllersTest : public AdControllersRig {};

TEST_F(MaxControllersTest, TheManagerStartsTheSdkAndThenItsControllersInFormatOrder) {
    max->Init();
    EXPECT_EQ(maxSdk.calls, (std::vector<std::string>{"SetSdkKey scripted-sdk-key", "SetVerboseLogging false",
                                                      "SetCreativeDebuggerEnabled false", "Initialize"}));
    // The recorded calls are dropped here so that the second list holds only what the initialized
    // event causes. As the first list is compared whole, a load or view requested before that
    // event would already have failed it.
    maxSdk.calls.clear();
    maxSdk.FireInitialized();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "MAX da khoi tao"));
    const std::string b = kBannerUnit, m = kMRecUnit;
    EXPECT_EQ(maxSdk.calls, (std::vector<std::string>{
                                std::string("LoadInterstitial ") + kInterUnit,
                                std::string("LoadRewardedAd ") + kRewardUnit,
                                "CreateBanner " + b + " BottomCenter",
                                "SetBannerExtraParameter " + b + " adaptive_banner=true",
                                "SetBannerBackgroundColor " + b + " 0,0,0,0",
                                "CreateMRec " + m + " BottomCenter",
                                "SetMRecExtraParameter " + m + " ad_refresh_seconds=10",
                            }));
    for (const char* line : {"load inter ad", "load rewarded ad", "load banner ad", "init MREC"})
        EXPECT_TRUE(log.Contains(LogLevel::Info, line)) << line;
}

TEST_F(MaxControllersTest, ControllersLeftUnsetInContentKeepTheirOwnAdUnits) {
    Runtime::BuildScope scope(runtime);
    SceneObject& object = runtime.CreateObject("Bare MAX");
    // The components are added in code with no content values applied, so each unit read here is
    // the one its class starts with.
    const std::string units[] = {object.AddComponent<VEXA::MAX_InterAds>().adUnitId,
                                 object.AddComponent<VEXA::MAX_RewardAds>().adUnitId,
                                 object.AddComponent<VEXA::MAX_BannerAds>().bannerAdUnitId,
                                 object.AddComponent<VEXA::MAX_MREC>().mrecAdUnitId};
    for (const std::string& unit : units) {
        EXPECT_EQ(unit.size(), 16u) << unit;
        EXPECT_EQ(unit.find_first_not_of("0123456789abcdef"), std::string::npos) << unit;
    }
    // A set drops duplicates, so a size of 4 proves that no two formats share a unit. One id
    // copied from another class would give 3.
    EXPECT_EQ(std::set<std::string>(std::begin(units), std::end(units)).size(), 4u);
}

TEST_F(MaxControllersTest, AFormatSwitchedOffInContentCreatesNoView) {
    // Both switches must be off before StartSdks, because the views are created once the SDK
    // reports itself initialized, and clearing the flags later would come too late.
    max->bannerAdsController->enable = false;
    max->mrecController->enable = false;
    StartSdks();
    // Matching a fragment of the name covers the creating call and the parameter calls alike, for
    // example "CreateBanner" and "SetBannerExtraParameter".
    for (const std::string& call : maxSdk.calls) {
        EXPECT_EQ(call.find("Banner"), std::string::npos) << call;
        EXPECT_EQ(call.find("MRec"), std::string::npos) << call;
    }
    // An explicit request to show must not raise the flag either, since there is no view behind
    // it.
    max->bannerAdsController->ShowBanner();
    EXPECT_FALSE(max->bannerAdsController->IsShowing);
}

struct RetryCase {
    const char* name;
    bool rewarded;
};

// Runs each retry test once per full-screen format. The helpers pick the load call, the event set
// and the ad unit from GetParam().rewarded, so the test bodies hold no format logic beyond reading
// the right controller's counter.
class RetryTest : public MaxControllersTest, public testing::WithParamInterface<RetryCase> {
protected:
    std::string LoadCall() const {
        return GetParam().rewarded ? std::string("LoadRewardedAd ") + kRewardUnit
                                   : std::string("LoadInterstitial ") + kInterUnit;
    }
    void Fail() {
        // Taken by reference, since the failure has to be raised on the SDK fake's own events,
        // where the controllers listen.
        MediationFullscreenEvents& events = GetParam().rewarded ? maxSdk.rewarded : maxSdk.interstitial;
        events.loadFailed.Raise(GetParam().rewarded ? kRewardUnit : kInterUnit, MediationError{MediationErrorCode::NoFill, "no fill"});
    }
    void Load() {
        MediationFullscreenEvents& events = GetParam().rewarded ? maxSdk.rewarded : maxSdk.interstitial;
        events.loaded.Raise(GetParam().rewarded ? kRewardUnit : kInterUnit, MaxAdInfo{});
    }
    /// Seconds of game clock from a failure until the load is asked for again.
    double SecondsToReload() {
        // Counted before the failure, so that a reload made inside Fail() itself would end the
        // loop at once and be measured as 0 seconds.
        const int before = Count(LoadCall());
        Fail();
        const double from = Time::time;
        // The limit is 6000 frames, or 100 seconds at 60 frames a second, which is above the
        // longest wait of 64. A retry that never comes thus returns about 100 and fails the
        // comparison instead of hanging the test.
        for (int frame = 0; frame < 60 * 100 && Count(LoadCall()) == before; ++frame) runtime.Step();
        return Time::time - from;
    }
};

TEST_P(RetryTest, FailedLoadsRetryAfter2To64SecondsAndASuccessStartsAgainAt2) {
    StartSdks();
    // The wait doubles with each failure in a row and stays at 64 from the sixth on; the seventh
    // entry is there to prove the cap.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    // The tolerance is one and a half frames, 0.025 s, because a reload can only be noticed at the
    // end of a frame.
    for (double seconds : expected) EXPECT_NEAR(SecondsToReload(), seconds, 1.5 / 60) << seconds;
    Load();
    // A successful load clears the attempt counter, which is why the next failure waits 2 seconds
    // again and not 64.
    EXPECT_EQ(GetParam().rewarded ? max->rewardedAdsController->retryAttempt : max->interAdsController->retryAttempt, 0);
    EXPECT_NEAR(SecondsToReload(), 2, 1.5 / 60);
}

TEST_P(RetryTest, TheRetryWaitsWhileTheGameIsPaused) {
    StartSdks();
    const int before = Count(LoadCall());
    Fail();
    Time::timeScale = 0;
    // Ten seconds is five times the first wait, so a retry that did not follow the scaled game
    // clock would show up here.
    RunSeconds(10);
    EXPECT_EQ(Count(LoadCall()), before);
    Time::timeScale = 1;
    // Just over the first wait of 2 seconds: the spare 0.1 s is six frames, and the count may rise
    // by one only.
    RunSeconds(2.1);
    EXPECT_EQ(Count(LoadCall()), before + 1);
}

// The generator puts the format's name into the test name in place of an index, so a failure shows
// which format broke.
INSTANTIATE_TEST_SUITE_P(Formats, RetryTest, testing::Values(RetryCase{"interstitial", false}, RetryCase{"rewarded", true}),
                         [](const testing::TestParamInfo<RetryCase>& info) { return std::string(info.param.name); });

TEST_F(MaxControllersTest, InterstitialEventsReachAnalyticsAndAttribution) {
    StartSdks();
    maxSdk.interstitial.loaded.Raise(kInterUnit, MaxAdInfo{});
    maxSdk.interstitial.loadFailed.Raise(kInterUnit, MediationError{MediationErrorCode::NoFill, "nothing to show"});
    maxSdk.interstitial.displayed.Raise(kInterUnit, MaxAdInfo{});
    maxSdk.interstitial.clicked.Raise(kInterUnit, MaxAdInfo{});
    // Raised on the same event with a foreign unit id. If the controller did not compare ids, a
    // second "ads_inter_load" would appear in the exact list below.
    maxSdk.interstitial.loaded.Raise("another-unit", MaxAdInfo{});  // not ours
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"ads_inter_load", "ads_inter_fail", "ads_inter_show", "ads_inter_click"}));
    // Three entries against four for analytics: a failed load is not reported to attribution.
    EXPECT_EQ(AttributionEvents(), (std::vector<std::string>{"af_inters_successfullyloaded", "af_inters_displayed",
                                                             "af_inters_logicgame"}));
    // Both services write to one list. The loaded event fills places 0 and 1, one for each
    // service, so the failure's analytics record is at 2.
    const nlohmann::json fail = events.records[2];
    EXPECT_EQ(fail["params"], nlohmann::json::parse(R"([["errormsg","nothing to show"]])"));
    // The advert was displayed and no hidden event followed, so the flag is still up.
    EXPECT_TRUE(max->interAdsController->IsShowing);
}

TEST_F(MaxControllersTest, ARewardedAdvertClosedBeforeItsRewardDropsTheContinuation) {
    StartSdks();
    // Moves the game clock away from 0. Otherwise the check below that adDisplayedTime is still 0
    // could not tell an untouched field from one set to the current time.
    RunSeconds(3);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    int granted = 0;
    ASSERT_TRUE(max->ShowRewardAds([&] { ++granted; }));
    EXPECT_TRUE(max->rewardedAdsController->IsShowing);
    MaxAdInfo ad;
    ad.placement = "hint";
    maxSdk.rewarded.displayed.Raise(kRewardUnit, ad);
    // Hidden arrives with no reward event before it. That alone has to lower the flag, discard the
    // stored continuation and ask for the next advert.
    maxSdk.rewarded.hidden.Raise(kRewardUnit, ad);
    EXPECT_FALSE(max->rewardedAdsController->IsShowing);
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(max->adDisplayedTime, 0);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"ads_reward_show"}));
    EXPECT_EQ(Count(std::string("LoadRewardedAd ") + kRewardUnit), 2);  // the first load and the one after closing
}

TEST_F(MaxControllersTest, ARewardRunsTheContinuationAtTheRewardEventNotAtClosing) {
    StartSdks();
    RunSeconds(3);
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    int granted = 0;
    ASSERT_TRUE(max->ShowRewardAds([&] { ++granted; }));
    MaxAdInfo ad;
    ad.placement = "skip";
    // The reward comes before closing, and the continuation must have run by the time Raise
    // returns. The same event stamps adDisplayedTime with the game clock, which closing without a
    // reward leaves at 0.
    maxSdk.rewarded.rewardReceived.Raise(kRewardUnit, MediationReward{"coin", 1}, ad);
    EXPECT_EQ(granted, 1);
    EXPECT_DOUBLE_EQ(max->adDisplayedTime, Time::time);
    // Closing afterwards must not run the continuation a second time, so the count stays at 1.
    maxSdk.rewarded.hidden.Raise(kRewardUnit, ad);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(events.records.back()["params"], nlohmann::json::parse(R"([["placement","skip"]])"));
}

TEST_F(MaxControllersTest, ARewardedDisplayFailureDropsTheContinuationAndReloads) {
    StartSdks();
    maxSdk.readyRewardedAds.insert(kRewardUnit);
    int granted = 0;
    max->ShowRewardAds([&] { ++granted; });
    maxSdk.rewarded.displayFailed.Raise(kRewardUnit, MediationError{}, MaxAdInfo{});
    EXPECT_FALSE(max->rewardedAdsController->IsShowing);
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"ads_reward_fail"}));
    // One load from the start-up and one from the failure. No frame runs in between, so this
    // reload is immediate, unlike the delayed retry after a failed load.
    EXPECT_EQ(Count(std::string("LoadRewardedAd ") + kRewardUnit), 2);
    EXPECT_EQ(granted, 0);
}

TEST_F(MaxControllersTest, ARevenueEventOfAnyFormatGivesTwoAnalyticsEventsNamingTheFormatAndOneRevenueReport) {
    StartSdks();
    struct Case {
        const char* unit;
        SdkEvent<const std::string&, const MaxAdInfo&>* revenuePaid;
    };
    // Each case pairs a unit with the address of its own event, as the four formats raise revenue
    // through separate members of the fake.
    const Case cases[] = {{kInterUnit, &maxSdk.interstitial.revenuePaid},
                          {kRewardUnit, &maxSdk.rewarded.revenuePaid},
                          {kBannerUnit, &maxSdk.banner.revenuePaid},
                          {kMRecUnit, &maxSdk.mrec.revenuePaid}};
    for (const Case& c : cases) {
        // Emptied for each format so that the indexes 0 to 2 below always refer to the current
        // event.
        events.records.clear();
        const MaxAdInfo ad{c.unit, "FORMAT", "Net", "np", "level_end", "cr", "dsp", 0.0012, "exact"};
        c.revenuePaid->Raise(c.unit, ad);
        ASSERT_EQ(events.records.size(), 3u) << c.unit;
        // json::array keeps the outer list an array. A plain braced list of string-first pairs
        // would become an object, which would not equal the ordered pairs that are recorded.
        const nlohmann::json params = nlohmann::json::array({{"ad_platform", "max"},
                                                             {"ad_source", "Net"},
                                                             {"ad_unit_name", c.unit},
                                                             {"ad_format", "FORMAT"},
                                                             {"currency", "USD"},
                                                             {"country", "US"},
                                                             {"value", 0.0012}});
        EXPECT_EQ(events.records[0]["name"], "ad_impression") << c.unit;
        EXPECT_EQ(events.records[0]["params"], params) << c.unit;
        EXPECT_EQ(events.records[1]["name"], "ad_impression_abi") << c.unit;
        EXPECT_EQ(events.records[1]["params"], params) << c.unit;
        // The revenue report is named after the network that paid, "Net", and not after the unit
        // or the format.
        EXPECT_EQ(events.records[2]["service"], "ad_revenue") << c.unit;
        EXPECT_EQ(events.records[2]["name"], "Net") << c.unit;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Info, "reactive 4 AFRevenue"));
}

}  // namespace
}  // namespace servicetest
