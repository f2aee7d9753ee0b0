/*
 * Drives the simulated mediation SDK in frames of a quarter second and compares the complete
 * sequence of events it raises. Calls such as a load or a show start something; Advance moves time
 * on and queues what is due, and RunPending at the end of the same frame delivers it on the main
 * thread. A frame is therefore needed between a call and its events. Recorder turns the events
 * into texts, and Take empties its list so that the next comparison sees new events alone, where
 * an unexpected one also fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "AdsRig.h"
#include "platform/core/Log.h"

namespace adstest {
namespace {

/// Every mediation event the game would see, as text, with the thread it ran on.
class Recorder {
public:
    // The handlers capture this, so a recorder has to stay where it was constructed.
    explicit Recorder(MediationAds& sdk) {
        // Builds a handler for events whose first argument is the unit. The trailing pack swallows
        // the rest, so one lambda fits events with different signatures, and the name is captured
        // by value because it must outlast the constructor.
        auto add = [this](std::string name) {
            return [this, name](const std::string& unit, auto&&...) { Note(name + " " + unit); };
        };
        keep_.push_back(sdk.initialized.Subscribe([this](const MediationConfiguration& c) { Note("initialized " + c.countryCode); }));
        // Both are cast to their common base so that the two pairs have one type, as the braced
        // list in the loop requires.
        for (auto [prefix, events] : {std::pair{"inter", &static_cast<MediationFullscreenEvents&>(sdk.interstitial)},
                                      std::pair{"reward", &static_cast<MediationFullscreenEvents&>(sdk.rewarded)}}) {
            const std::string p = prefix;
            keep_.push_back(events->loaded.Subscribe(add(p + ".loaded")));
            keep_.push_back(events->loadFailed.Subscribe(add(p + ".loadFailed")));
            keep_.push_back(events->displayed.Subscribe(add(p + ".displayed")));
            keep_.push_back(events->hidden.Subscribe(add(p + ".hidden")));
            keep_.push_back(events->clicked.Subscribe(add(p + ".clicked")));
            keep_.push_back(events->displayFailed.Subscribe(
                [this, p](const std::string& unit, const MediationError& e, const MaxAdInfo&) {
                    Note(p + ".displayFailed " + unit + " " + MediationErrorCodeName(e.code));
                }));
            // The amount goes into a list of its own, so that event texts can be compared without
            // knowing it.
            keep_.push_back(events->revenuePaid.Subscribe([this, p](const std::string& unit, const MaxAdInfo& info) {
                Note(p + ".revenue " + unit);
                revenues.push_back(info.revenue);
            }));
        }
        keep_.push_back(sdk.rewarded.rewardReceived.Subscribe(add("reward.granted")));
        for (auto [prefix, events] : {std::pair{"banner", &sdk.banner}, std::pair{"mrec", &sdk.mrec}}) {
            const std::string p = prefix;
            keep_.push_back(events->loaded.Subscribe(add(p + ".loaded")));
            keep_.push_back(events->loadFailed.Subscribe(add(p + ".loadFailed")));
            keep_.push_back(events->revenuePaid.Subscribe(add(p + ".revenue")));
        }
    }

    std::vector<std::string> events;
    std::vector<double> revenues;
    std::vector<std::thread::id> threads;

    // Empties the events but not revenues or threads, which keep growing for the whole test.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

private:
    void Note(std::string event) {
        events.push_back(std::move(event));
        threads.push_back(std::this_thread::get_id());
    }
    // Declared last and so destroyed first: the handlers are gone before the lists they write to.
    std::vector<SdkSubscription> keep_;
};

using Events = std::vector<std::string>;

TEST(SimulatedMediationAdsTest, LoadsAnswerAfterTheConfiguredTimeThroughTheDispatcherOnTheMainThread) {
    AdsRig rig(Settings(1, 1.5));
    Recorder seen(rig.ads.mediation());
    rig.ads.mediation().SetSdkKey("sdk-key");
    rig.ads.mediation().Initialize();
    rig.ads.mediation().LoadInterstitial("inter-1");

    // A load time of 1.5 s is six frames; after five of them, at 1.25 s, nothing may have arrived.
    rig.Frames(AdsRig::FramesFor(1.5) - 1);
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(rig.ads.mediation().IsInterstitialReady("inter-1"));

    // Advances without running the Dispatcher, unlike Frame, to catch the answers while they are
    // queued.
    rig.ads.Advance(kStep);
    EXPECT_TRUE(seen.events.empty()) << "answers wait for the main thread";
    // One for the initialization and one for the load.
    EXPECT_EQ(Dispatcher::PendingCount(), 2u);
    Dispatcher::RunPending();
    EXPECT_EQ(seen.Take(), (Events{"initialized US", "inter.loaded inter-1"}));
    EXPECT_TRUE(rig.ads.mediation().IsInterstitialReady("inter-1"));
    EXPECT_EQ(rig.ads.mediation().Configuration().countryCode, "US");
    // The network has a callback thread of its own, yet the events recorded above must have run on
    // this one.
    EXPECT_NE(rig.ads.network().callbackThread(), std::this_thread::get_id());
    for (std::thread::id thread : seen.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

// The dispatcher outlives any one game: answers still queued when their SDK goes must be dropped,
// or the next game in the process would run them against a dead object.
TEST(SimulatedMediationAdsTest, AnswersQueuedWhenTheSdkGoesAreDropped) {
    // AdsRig is not used because the SDK has to be destroyed before the Dispatcher runs, so the
    // test clears the queue itself.
    Dispatcher::Clear();
    int answered = 0;
    SdkSubscription counting;  // outlives the SDK, as a game object's subscription may
    {
        SimulatedAds ads(Settings(1, 0.5), 7, false);
        ads.mediation().SetSdkKey("sdk-key");
        counting = ads.mediation().initialized.Subscribe([&](const MediationConfiguration&) { ++answered; });
        ads.mediation().Initialize();
        // Past the 0.5 s load time, so the answer is due, but it is left in the queue on purpose.
        ads.Advance(1);
        // Guards the test's point: with an empty queue, the count of 0 at the end would prove
        // nothing.
        ASSERT_GT(Dispatcher::PendingCount(), 0u);
    }
    Dispatcher::RunPending();
    EXPECT_EQ(answered, 0);
    Dispatcher::Clear();
}

TEST(SimulatedMediationAdsTest, WithoutAnSdkKeyItDoesNotStart) {
    AdsRig rig(Settings(1));
    Recorder seen(rig.ads.mediation());
    LogCapture log;
    rig.ads.mediation().Initialize();
    // Twice the load time, so that an answer would have arrived by now if one were coming.
    rig.Frames(AdsRig::FramesFor(2));
    EXPECT_TRUE(seen.events.empty());
    EXPECT_FALSE(rig.ads.mediation().IsInitialized());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "mediation SDK: Initialize without an SDK key; it does not start"));
}

TEST(SimulatedMediationAdsTest, FillRateDecidesLoadsAndTheSeedRepeatsThem) {
    struct Case {
        double fill;
        int minLoaded, maxLoaded;
    };
    constexpr int kLoads = 400;
    // Fill rates 0 and 1 must be exact, the others lie near their mean: 0.8 of 400 loads is 320,
    // with 300 to 340 accepted, and 0.25 is 100, with 70 to 130 accepted. The seed is fixed, so
    // the count does not change from run to run.
    for (const Case& c : {Case{0, 0, 0}, Case{1, kLoads, kLoads}, Case{0.8, 300, 340}, Case{0.25, 70, 130}}) {
        std::vector<Events> runs;
        for (int run = 0; run < 2; ++run) {
            // A new rig with the same seed, so the second run starts from the same random state.
            AdsRig rig(Settings(c.fill), false, 1234);
            Recorder seen(rig.ads.mediation());
            for (int i = 0; i < kLoads; ++i) rig.ads.mediation().LoadRewardedAd("unit-" + std::to_string(i));
            rig.Frames(AdsRig::FramesFor(1));
            runs.push_back(seen.Take());
        }
        int loaded = 0;
        for (const std::string& e : runs[0]) loaded += e.starts_with("reward.loaded");
        // A failed load is answered as well, so there is one event to a load whatever the fill
        // rate.
        EXPECT_EQ(runs[0].size(), static_cast<size_t>(kLoads)) << "fill " << c.fill;
        EXPECT_GE(loaded, c.minLoaded) << "fill " << c.fill;
        EXPECT_LE(loaded, c.maxLoaded) << "fill " << c.fill;
        EXPECT_EQ(runs[0], runs[1]) << "fill " << c.fill << ": the same seed gives the same loads";
    }
}

class ShownRewarded : public ::testing::Test {
protected:
    // Constructed before the recorder that subscribes to its SDK, and destroyed after it.
    AdsRig rig{Settings(1, 1, 5)};
    Recorder seen{rig.ads.mediation()};

    // Leaves a rewarded advert on screen with its first events taken. The frame after the show
    // call already uses 0.25 s of the 5 s countdown, which the tests below subtract.
    void SetUp() override {
        rig.ads.mediation().LoadRewardedAd("rw");
        rig.Frames(AdsRig::FramesFor(1));
        rig.ads.mediation().ShowRewardedAd("rw");
        rig.Frame();
        ASSERT_EQ(seen.Take(), (Events{"reward.loaded rw", "reward.displayed rw", "reward.revenue rw"}));
        ASSERT_TRUE(rig.ads.player().showing());
    }
};

TEST_F(ShownRewarded, RewardArrivesWhenTheCountdownEndsAndHiddenWhenClosed) {
    // 18 frames, which with the one in SetUp make 19, or 4.75 s: one frame short of the reward.
    rig.Frames(AdsRig::FramesFor(5) - 2);
    EXPECT_TRUE(seen.events.empty());
    rig.Frame();
    EXPECT_EQ(seen.Take(), (Events{"reward.granted rw"}));
    EXPECT_TRUE(rig.ads.player().showing()) << "windowed, the player closes it";
    rig.ads.player().Close();
    // Closing is reported through the Dispatcher too, so hidden arrives with the next frame.
    rig.Frame();
    EXPECT_EQ(seen.Take(), (Events{"reward.hidden rw"}));
}

TEST_F(ShownRewarded, ClosingBeforeTheCountdownEndsGrantsNothing) {
    rig.Frames(AdsRig::FramesFor(5) - 2);
    rig.ads.player().Close();
    // Runs well past the end of the countdown, to show that no reward turns up late.
    rig.Frames(AdsRig::FramesFor(10));
    EXPECT_EQ(seen.Take(), (Events{"reward.hidden rw"}));
}

TEST_F(ShownRewarded, AnotherFullScreenAdvertCannotShowOverIt) {
    // Loading is allowed while another advert is on screen; it is the show call that gets refused.
    // The rewarded advert is only 1.5 s into its countdown at the end, so it is still up.
    rig.ads.mediation().LoadInterstitial("in");
    rig.Frames(AdsRig::FramesFor(1));
    rig.ads.mediation().ShowInterstitial("in");
    rig.Frame();
    EXPECT_EQ(seen.Take(), (Events{"inter.loaded in", "inter.displayFailed in FullscreenAdAlreadyShowing"}));
}

TEST(SimulatedMediationAdsTest, HeadlessFullScreenAdvertsCloseThemselvesAfterTheCountdown) {
    AdsRig rig(Settings(1, 1, 5), true);
    Recorder seen(rig.ads.mediation());
    rig.ads.mediation().LoadInterstitial("in");
    rig.ads.mediation().LoadRewardedAd("rw");
    rig.Frames(AdsRig::FramesFor(1));
    rig.ads.mediation().ShowInterstitial("in");
    // Exactly the countdown of 20 frames. Nobody closes the advert, and the next one can be shown
    // because this one has ended.
    rig.Frames(AdsRig::FramesFor(5));
    EXPECT_FALSE(rig.ads.player().showing());
    rig.ads.mediation().ShowRewardedAd("rw");
    rig.Frames(AdsRig::FramesFor(5));
    // The reward comes before hidden, the order a game can rely on when it acts on the close.
    EXPECT_EQ(seen.Take(), (Events{"inter.loaded in", "reward.loaded rw", "inter.displayed in", "inter.revenue in",
                                   "inter.hidden in", "reward.displayed rw", "reward.revenue rw", "reward.granted rw",
                                   "reward.hidden rw"}));
    EXPECT_FALSE(rig.ads.mediation().IsInterstitialReady("in")) << "a shown advert is used up";
}

TEST(SimulatedMediationAdsTest, ShowingWithoutALoadedAdvertFailsToDisplay) {
    // With a fill rate of 0 the load fails, which leaves nothing to show.
    AdsRig rig(Settings(0));
    Recorder seen(rig.ads.mediation());
    rig.ads.mediation().LoadInterstitial("in");
    rig.Frames(AdsRig::FramesFor(1));
    rig.ads.mediation().ShowInterstitial("in");
    rig.Frame();
    EXPECT_EQ(seen.Take(), (Events{"inter.loadFailed in", "inter.displayFailed in FullscreenAdNotReady"}));
    EXPECT_FALSE(rig.ads.player().showing());
}

TEST(SimulatedMediationAdsTest, RevenueIsPlausible) {
    // Headless, so that the adverts end by themselves and the loop needs no close call.
    AdsRig rig(Settings(1), true);
    Recorder seen(rig.ads.mediation());
    for (int i = 0; i < 20; ++i) {
        // Loaded anew in each round, because showing an advert uses it up.
        rig.ads.mediation().LoadInterstitial("in");
        rig.Frames(AdsRig::FramesFor(1));
        rig.ads.mediation().ShowInterstitial("in");
        rig.Frames(AdsRig::FramesFor(5) + 1);
    }
    // One payment for each advert shown; without this check an empty list would pass the loop
    // below.
    ASSERT_EQ(seen.revenues.size(), 20u);
    for (double revenue : seen.revenues) {
        EXPECT_GE(revenue, 0.0005);
        EXPECT_LE(revenue, 0.02);
    }
}

TEST(SimulatedMediationAdsTest, BannerAndMRecAreDrawnOnlyWhileShownAndRefreshAtTheirInterval) {
    AdsRig rig(Settings(1));
    Recorder seen(rig.ads.mediation());
    MediationAds& sdk = rig.ads.mediation();
    sdk.CreateBanner("bn", AdPosition::BottomCenter);
    sdk.SetBannerBackgroundColor("bn", Color::Clear());
    sdk.CreateMRec("mr", AdPosition::BottomCenter);
    // Sets the medium rectangle to refresh every 10 s, so that it comes due well ahead of the
    // banner.
    sdk.SetMRecExtraParameter("mr", "ad_refresh_seconds", "10");
    rig.Frames(AdsRig::FramesFor(1));
    EXPECT_EQ(seen.Take(), (Events{"banner.loaded bn", "mrec.loaded mr"}));
    EXPECT_TRUE(rig.ads.board().Drawn().empty()) << "created views stay hidden";

    sdk.ShowMRec("mr");
    rig.Frame();
    ASSERT_EQ(rig.ads.board().Drawn().size(), 1u);
    EXPECT_EQ(rig.ads.board().Drawn()[0]->size, AdViewSize::MediumRectangle);
    // Revenue is paid when the view is shown, not when it was loaded while hidden.
    EXPECT_EQ(seen.Take(), (Events{"mrec.revenue mr"}));

    // 39 frames, which with the one after ShowMRec make 40, or 10 s on screen. The refresh brings
    // new content and, as the view is visible, another payment.
    rig.Frames(AdsRig::FramesFor(10) - 1);
    EXPECT_EQ(seen.Take(), (Events{"mrec.loaded mr", "mrec.revenue mr"}));
    sdk.StopMRecAutoRefresh("mr");
    sdk.HideMRec("mr");
    sdk.ShowBanner("bn");
    // 19 s is long enough for another refresh of the medium rectangle, had it not been stopped,
    // and too short for one of the banner.
    rig.Frames(AdsRig::FramesFor(19));
    EXPECT_EQ(seen.Take(), (Events{"banner.revenue bn"})) << "the banner refreshes at 30 s, the MREC no more";
    ASSERT_EQ(rig.ads.board().Drawn().size(), 1u);
    EXPECT_EQ(rig.ads.board().Drawn()[0]->size, AdViewSize::Banner);
}

}  // namespace
}  // namespace adstest
