/*
 * Steps the simulated mobile adverts frame by frame and compares the order in which their
 * callbacks arrive. Loads and initialisation answer after simulated time has passed, while
 * showing, closing and window changes reach subscribers on a later frame rather than inside the
 * call. The tests therefore subscribe first, act, step frames and only then compare the recorded
 * strings. The app open tests share a fixture; the others build their own rig, because they need
 * different settings or a choice between headless and windowed.
 */
#include <gtest/gtest.h>

#include <SDL_video.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsRig.h"
#include "platform/sdk/AdViewGeometry.h"

namespace adstest {
namespace {

using Events = std::vector<std::string>;

/// What one loaded advert raised, in order.
struct AdEvents {
    Events events;
    std::vector<int64_t> micros;
    // Declared last and so destroyed first, before the vectors that the callbacks write to.
    std::vector<SdkSubscription> keep;

    // The callbacks capture this, so the struct must stay at the same address while subscribed. A
    // paid event is split in two: the currency goes into the ordered list, which is compared
    // exactly, and the amount into micros, which is compared as a range.
    void Watch(MobileFullscreenAd& ad) {
        keep.push_back(ad.opened.Subscribe([this] { events.push_back("opened"); }));
        keep.push_back(ad.closed.Subscribe([this] { events.push_back("closed"); }));
        keep.push_back(ad.failedToOpen.Subscribe([this](const MobileAdsError& e) { events.push_back("failed " + e.message); }));
        keep.push_back(ad.impression.Subscribe([this] { events.push_back("impression"); }));
        keep.push_back(ad.paid.Subscribe([this](const GmaAdValue& v) {
            events.push_back("paid " + v.currencyCode);
            micros.push_back(v.value);
        }));
    }
};

class MobileAdsFixture : public ::testing::Test {
protected:
    AdsRig rig{Settings(1, 1, 5)};
    // A reference into rig, so rig has to stay declared above it.
    MobileAds& sdk = rig.ads.mobile();

    // Requests the advert, then steps one simulated second so that the answer arrives before the
    // function returns; the callback writes to a local and must not run later. The result is null
    // if no advert came.
    std::shared_ptr<MobileFullscreenAd> LoadAppOpen() {
        std::shared_ptr<MobileFullscreenAd> loaded;
        sdk.LoadAppOpenAd("aoa", {}, [&](std::shared_ptr<MobileFullscreenAd> ad, const MobileAdsError* error) {
            EXPECT_EQ(error, nullptr);
            loaded = std::move(ad);
        });
        rig.Frames(AdsRig::FramesFor(1));
        return loaded;
    }
};

TEST_F(MobileAdsFixture, InitialisationAndMainThreadActionsArriveThroughTheDispatcher) {
    Events order;
    sdk.Initialize([&] { order.push_back("initialised"); });
    sdk.RunOnMainThread([&] { order.push_back("action"); });
    // Neither callback may run inside the call that registers it.
    EXPECT_TRUE(order.empty());
    rig.Frame();
    EXPECT_EQ(order, (Events{"action"}));
    // One frame has already been spent, so this brings the total to exactly one second. The action
    // needed a single frame and overtook the initialisation, although it was asked for second.
    rig.Frames(AdsRig::FramesFor(1) - 1);
    EXPECT_EQ(order, (Events{"action", "initialised"}));
}

TEST_F(MobileAdsFixture, AnAppOpenAdvertShowsAsACardAndPaysInMicroUnits) {
    std::shared_ptr<MobileFullscreenAd> ad = LoadAppOpen();
    ASSERT_NE(ad, nullptr);
    AdEvents seen;
    seen.Watch(*ad);
    ad->Show();
    rig.Frame();
    EXPECT_EQ(seen.events, (Events{"opened", "impression", "paid USD"}));
    // Stops the test here if nothing was paid, since the next lines index the first element.
    ASSERT_EQ(seen.micros.size(), 1u);
    // In micro units 500 to 20000 is 0.0005 to 0.02 of the currency.
    EXPECT_GE(seen.micros[0], 500);
    EXPECT_LE(seen.micros[0], 20000);
    ASSERT_TRUE(rig.ads.player().showing());
    rig.ads.player().Close();
    rig.Frame();
    EXPECT_EQ(seen.events.back(), "closed");
}

TEST_F(MobileAdsFixture, ADestroyedAdvertRaisesNothingMore) {
    std::shared_ptr<MobileFullscreenAd> ad = LoadAppOpen();
    AdEvents seen;
    seen.Watch(*ad);
    ad->Show();
    // Comes before the frame that would deliver the events of Show, so even those already caused
    // must be dropped, and the later Close adds none.
    ad->Destroy();
    rig.ads.player().Close();
    rig.Frames(2);
    EXPECT_TRUE(seen.events.empty());
}

TEST(SimulatedMobileAdsTest, AnUnfilledLoadAnswersWithAnError) {
    AdsRig rig(Settings(0));
    std::string error;
    rig.ads.mobile().LoadInterstitialAd("in", {}, [&](std::shared_ptr<MobileFullscreenAd> ad, const MobileAdsError* e) {
        EXPECT_EQ(ad, nullptr);
        // A callback without an error object gives "none", which tells it apart from a callback
        // that never ran.
        error = e ? e->ToString() : "none";
    });
    rig.Frames(AdsRig::FramesFor(1));
    EXPECT_EQ(error, "Code: 3, Message: No fill.");
}

TEST(SimulatedMobileAdsTest, AnExpandedBannerNobodyTapsCollapsesByItself) {
    // The second argument is the headless switch; with a window the banner stays expanded until it
    // is tapped or its time runs out.
    AdsRig rig(Settings(1), false);
    std::shared_ptr<MobileBannerView> banner =
        rig.ads.mobile().CreateBannerView("bn", BannerSize::Banner, AdPosition::BottomCenter);
    bool closed = false;
    SdkSubscription keep = banner->fullScreenClosed.Subscribe([&] { closed = true; });
    banner->LoadAd({{{"collapsible", "bottom"}}});
    rig.Frames(AdsRig::FramesFor(1));
    ASSERT_EQ(rig.ads.board().Drawn().size(), 1u);
    EXPECT_TRUE(rig.ads.board().Drawn()[0]->expanded);
    // Counted from the end of the load wait, the two checks fall two frames before the expanded
    // time and one frame after it (-2 + 3 = +1), which leaves room for a frame of rounding.
    rig.Frames(AdsRig::FramesFor(engine::AdViewGeometry::kExpandedSeconds) - 2);
    EXPECT_TRUE(rig.ads.board().Drawn()[0]->expanded) << "not before its time";
    rig.Frames(3);
    // The view is still on the board: collapsing shrinks the banner and does not remove it.
    EXPECT_FALSE(rig.ads.board().Drawn()[0]->expanded);
    EXPECT_TRUE(closed);
}

TEST(SimulatedMobileAdsTest, ACollapsibleBannerOpensExpandedUntilTappedAndLeavesWhenDestroyed) {
    for (bool headless : {false, true}) {
        AdsRig rig(Settings(1), headless);
        std::shared_ptr<MobileBannerView> banner =
            rig.ads.mobile().CreateBannerView("bn", BannerSize::Banner, AdPosition::BottomCenter);
        Events seen;
        std::vector<SdkSubscription> keep;
        keep.push_back(banner->loaded.Subscribe([&] { seen.push_back("loaded"); }));
        keep.push_back(banner->paid.Subscribe([&](const GmaAdValue&) { seen.push_back("paid"); }));
        keep.push_back(banner->fullScreenOpened.Subscribe([&] { seen.push_back("opened"); }));
        keep.push_back(banner->fullScreenClosed.Subscribe([&] { seen.push_back("closed"); }));
        banner->LoadAd({{{"collapsible", "bottom"}}});
        EXPECT_TRUE(rig.ads.board().Drawn().empty());
        rig.Frames(AdsRig::FramesFor(1));
        ASSERT_EQ(rig.ads.board().Drawn().size(), 1u);
        // Refers to the board's own view, so it is read only up to the Hide below.
        const AdView& view = *rig.ads.board().Drawn()[0];
        if (headless) {
            EXPECT_EQ(seen, (Events{"loaded", "paid", "opened", "closed"})) << "nobody can collapse it headless";
            EXPECT_FALSE(view.expanded);
        } else {
            EXPECT_EQ(seen, (Events{"loaded", "paid", "opened"}));
            EXPECT_TRUE(view.expanded);
            rig.ads.board().Collapse(view.key);
            // The closed event needs a frame after the collapse.
            rig.Frame();
            EXPECT_EQ(seen.back(), "closed");
            EXPECT_FALSE(view.expanded);
        }
        banner->Hide();
        EXPECT_TRUE(rig.ads.board().Drawn().empty());
        // Puts the banner back on the board, otherwise the empty check after Destroy would already
        // hold because of Hide.
        banner->Show();
        banner->Destroy();
        EXPECT_TRUE(rig.ads.board().Drawn().empty());
    }
}

TEST(SimulatedMobileAdsTest, WindowFocusAndMinimisingDriveTheAppStateNotifier) {
    struct Case {
        const char* name;
        std::vector<uint8_t> windowEvents;
        Events states;
    };
    // Four raw events in the first case give only two changes, so a repeated state is not
    // announced again. Gaining focus while minimised does not bring the app to the foreground, and
    // events that leave it in front raise nothing.
    const Case cases[] = {
        {"minimise and restore", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                                  SDL_WINDOWEVENT_FOCUS_GAINED},
         {"Background", "Foreground"}},
        {"focus lost and regained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {"Background", "Foreground"}},
        {"focus while minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}, {"Background"}},
        {"already in front", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MOVED}, {}},
    };
    for (const Case& c : cases) {
        AdsRig rig(Settings(1));
        Events states;
        SdkSubscription keep = rig.ads.mobile().appStateChanged.Subscribe([&](AppState s) { states.push_back(AppStateName(s)); });
        for (uint8_t event : c.windowEvents) rig.ads.OnWindowEvent(event);
        EXPECT_TRUE(states.empty()) << c.name << ": changes wait for the dispatcher";
        rig.Frame();
        EXPECT_EQ(states, c.states) << c.name;
    }
}

}  // namespace
}  // namespace adstest
