/*
 * Shows adverts through AdOverlay in a runtime with an offscreen display, pushes pointer events at
 * them, and checks both what is drawn and whether the game's Input saw the pointer. The state
 * lives in SimulatedAds, whose player, board and consent dialog are handed to the overlay. A test
 * asks the mediation or mobile SDK for an advert, runs frames so that the load is answered and the
 * overlay catches up, and then reads the overlay's objects. The same holds after a tap: a further
 * frame is run before the events and the drawn state are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsRig.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/AdViewGeometry.h"
#include "platform/sdk/SimulatedAdsModule.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

namespace adstest {
namespace {

/// The overlay in a runtime with the user interface but no EventSystem, at 1080x1920 (one pixel
/// per canvas unit), windowed (nothing ends by itself, the overlay catches the pointer) or headless.
template <bool Windowed>
class OverlayRig : public ::testing::Test {
protected:
    // Loads are filled after 0.5 s and the countdown lasts 1 s, with seed 11; the last argument is
    // headless, hence the negation. Declared before the runtime so that it is destroyed after it,
    // since the module and the overlay below are both given parts of it.
    SimulatedAds ads{Settings(1, 0.5, 1), 11, !Windowed};
    Runtime runtime;
    InputModule& input = runtime.AddModule<InputModule>();
    UiModule& ui = runtime.AddModule<UiModule>();
    RenderModule& render = runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
    SimulatedAdsModule& module = runtime.AddModule<SimulatedAdsModule>(ads);
    AdOverlay& overlay = AdOverlay::Create(runtime, ads.player(), ads.board(), ads.consentDialog(), "Default", Windowed);

    // The Dispatcher is shared by the whole process, so actions left by another test would run in
    // this one's frames.
    void SetUp() override { Dispatcher::Clear(); }
    void TearDown() override { Dispatcher::Clear(); }

    // Counts 60 frames to the second and drops a fraction: 0.6 s is 36 frames, a little past the
    // 0.5 s a load takes here.
    void Seconds(double seconds) { runtime.RunFrames(static_cast<int64_t>(seconds * 60)); }

    /// Presses and releases at the pixel; whether the game's Input saw any of it.
    bool TapAt(Vec2 at) {
        // Press and release go into separate frames, because pointerDown and pointerUp have to be
        // read in the frame of their own event. False means that neither of the two, nor a touch,
        // got through to the game.
        input.Push({InputEvent::Kind::Press, 0, at});
        runtime.Step();
        bool seen = Input::pointerDown() || Input::touchCount() > 0;
        input.Push({InputEvent::Kind::Release, 0, at});
        runtime.Step();
        return seen || Input::pointerUp();
    }

    bool Tap(SceneObject& target) { return TapAt(Bounds(target).Center()); }

    bool Tap(const std::string& path) {
        SceneObject* target = overlay.sceneObject().FindChild(path);
        EXPECT_NE(target, nullptr) << path;
        // A missing object is recorded as a failure by EXPECT, as ASSERT cannot be used in a
        // function that returns a value; the check here then avoids following the null pointer.
        return target && Tap(*target);
    }

    static Rect Bounds(const SceneObject& object) {
        // Without a frame the test is marked as failed and goes on with an empty rectangle, so the
        // optional is not read while empty.
        std::optional<UiFrame> frame = CanvasTree::FrameOf(object);
        EXPECT_TRUE(frame.has_value()) << object.name();
        return frame ? frame->ScreenBounds() : Rect{};
    }

    // The overlay's slot list can hold slots that show nothing, so the active ones are picked out.
    // They keep the order of viewSlots().
    std::vector<AdViewSlot*> DrawnSlots() const {
        std::vector<AdViewSlot*> drawn;
        for (const auto& slot : overlay.viewSlots())
            if (slot->object().activeSelf()) drawn.push_back(slot.get());
        return drawn;
    }
};

using AdOverlayTest = OverlayRig<true>;
using HeadlessAdOverlayTest = OverlayRig<false>;

TEST_F(AdOverlayTest, TheCardShowsTheProductAndCountdownAndItsCloseButtonEndsTheAdvertUnseenByTheGame) {
    std::vector<std::string> seen;
    std::vector<SdkSubscription> keep;
    keep.push_back(ads.mediation().rewarded.rewardReceived.Subscribe(
        [&](const std::string&, const MediationReward&, const MaxAdInfo&) { seen.push_back("reward"); }));
    keep.push_back(ads.mediation().rewarded.hidden.Subscribe([&](const std::string&, const MaxAdInfo&) { seen.push_back("hidden"); }));
    ads.mediation().LoadRewardedAd("rw");
    // The advert has to be loaded before it can be shown; this waits out the 0.5 s load.
    Seconds(0.6);
    ads.mediation().ShowRewardedAd("rw");
    runtime.Step();
    ASSERT_TRUE(overlay.card().activeSelf());
    EXPECT_FALSE(overlay.consent().activeSelf());
    // Refers into the advert the player is showing, so it is used before the tap that closes that
    // advert.
    const AdProduct& product = ads.player().current()->creative.product;
    auto text = [&](const char* path) { return overlay.card().FindChild(path)->GetComponent<Text>()->text; };
    EXPECT_EQ(text("Name"), product.name);
    EXPECT_EQ(text("Countdown"), "Reward in 1 s");
    EXPECT_EQ(text("Corner"), "Ad · " + ads.player().current()->creative.network);

    // The middle of the screen, away from the close button: the card has to swallow the press
    // without ending the advert.
    EXPECT_FALSE(TapAt({540, 960})) << "a press beside the buttons is the card's too";
    EXPECT_TRUE(ads.player().showing());
    EXPECT_FALSE(Tap("Advert Card/Close"));
    // One more frame lets the hidden event be delivered and the overlay put the card away.
    runtime.Step();
    EXPECT_FALSE(ads.player().showing());
    EXPECT_FALSE(overlay.card().activeSelf());
    // Six frames, about 0.1 s, have run since the show call, far short of the 1 s countdown.
    // Closing that early gives hidden without a reward.
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden"}));
}

TEST_F(AdOverlayTest, TheConsentDialogButtonsAnswerIt) {
    // Both answers go through the same dialog, so the second round also shows that it can be
    // opened again once answered.
    for (const auto& [button, accepted] : {std::pair{"Accept", true}, std::pair{"Decline", false}}) {
        // Optional, so that a button that did nothing is told apart from one that declined.
        std::optional<bool> answer;
        ASSERT_TRUE(ads.consentDialog().Open([&](bool a) { answer = a; }));
        runtime.Step();
        EXPECT_TRUE(overlay.consent().activeSelf());
        EXPECT_FALSE(Tap(std::string("Consent Dialog/Panel/") + button));
        EXPECT_EQ(answer, std::optional<bool>(accepted)) << button;
        runtime.Step();
        EXPECT_FALSE(overlay.consent().activeSelf());
    }
}

TEST_F(AdOverlayTest, APressOnABannerIsAClickOnTheAdvertAndNeverReachesTheGame) {
    std::vector<std::string> clicks;
    SdkSubscription keep =
        ads.mediation().banner.clicked.Subscribe([&](const std::string& unit, const MaxAdInfo&) { clicks.push_back(unit); });
    ads.mediation().CreateBanner("bn", AdPosition::BottomCenter);
    ads.mediation().ShowBanner("bn");
    // The banner was shown before its content arrived; it is drawn once the load is answered.
    Seconds(0.6);
    ASSERT_EQ(DrawnSlots().size(), 1u);
    const Rect bounds = Bounds(DrawnSlots()[0]->object());
    // Pixel y grows downwards, so the bottom edge of the banner lies at 1920, the height of the
    // display.
    EXPECT_NEAR(bounds.y + bounds.height, 1920, 1);
    EXPECT_NEAR(bounds.width, 1080, 1);
    EXPECT_NEAR(bounds.height, AdViewGeometry::kBannerHeight, 1);

    EXPECT_FALSE(Tap(*DrawnSlots()[0]->object().FindChild("Call To Action")));
    // A point 20 pixels above the bottom edge and near the left side, on the creative itself.
    // Together with the button press before it this makes the two clicks expected below.
    EXPECT_FALSE(TapAt({100, 1900}));
    runtime.Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"bn", "bn"}));
    EXPECT_TRUE(TapAt({540, bounds.y - 10})) << "just above the banner is the game's";
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(AdOverlayTest, OneBannerStripAtATimeAndTheCollapseControlLeavesTheCollapsedOneInIt) {
    ads.mediation().CreateBanner("bn", AdPosition::BottomCenter);
    ads.mediation().ShowBanner("bn");
    Seconds(0.6);
    // This banner comes from the other SDK. Both SDKs place their views on one board, which is why
    // the two compete for the same strip.
    std::shared_ptr<MobileBannerView> collapsible = ads.mobile().CreateBannerView("cb", BannerSize::Banner, AdPosition::BottomCenter);
    int closed = 0, clicked = 0;
    SdkSubscription keepClosed = collapsible->fullScreenClosed.Subscribe([&] { ++closed; });
    SdkSubscription keepClicked = collapsible->clicked.Subscribe([&] { ++clicked; });
    // The extra parameter asks for a banner that starts expanded and can be collapsed by the
    // player.
    collapsible->LoadAd({{{"collapsible", "bottom"}}});
    Seconds(0.6);
    ASSERT_EQ(DrawnSlots().size(), 1u) << "the banner shown last covers the other";
    // The reference is used again after the collapse, where the key check confirms that the same
    // view is still the one drawn.
    AdViewSlot& slot = *DrawnSlots()[0];
    EXPECT_EQ(slot.key(), ads.board().Drawn()[0]->key);
    EXPECT_NEAR(Bounds(slot.object()).height, AdViewGeometry::kExpandedBannerHeight, 1);
    ASSERT_TRUE(slot.collapseControl().activeSelf());

    EXPECT_FALSE(TapAt(Bounds(slot.object()).Center()));
    EXPECT_TRUE(slot.collapseControl().activeSelf()) << "a press on the creative is a click, not a collapse";
    EXPECT_FALSE(Tap(slot.collapseControl()));
    runtime.Step();
    // Two presses were made, one on the creative and one on the control: the first counts as a
    // click and the second as a close, with no overlap.
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(DrawnSlots().size(), 1u);
    EXPECT_EQ(DrawnSlots()[0]->key(), slot.key());
    EXPECT_NEAR(Bounds(slot.object()).height, AdViewGeometry::kBannerHeight, 1);
    EXPECT_FALSE(slot.collapseControl().activeSelf());
}

TEST_F(AdOverlayTest, TheMediumRectangleIsDrawnAtItsPosition) {
    const Vec2 size = AdViewGeometry::kMRecSize;
    // Expected bounds follow from the rectangle's size on a 1080x1920 display. A centred one
    // leaves half the spare width on either side, x = (1080 - width) / 2, and one at the right
    // edge starts at 1080 - width.
    const struct {
        AdPosition position;
        Rect bounds;
    } cases[] = {
        {AdPosition::BottomCenter, {(1080 - size.x) / 2, 1920 - size.y, size.x, size.y}},
        {AdPosition::TopLeft, {0, 0, size.x, size.y}},
        {AdPosition::Center, {(1080 - size.x) / 2, (1920 - size.y) / 2, size.x, size.y}},
        {AdPosition::CenterRight, {1080 - size.x, (1920 - size.y) / 2, size.x, size.y}},
    };
    for (const auto& c : cases) {
        // The position is part of the unit name, so a round creates its own view instead of moving
        // an earlier one.
        const std::string unit = std::string("mr-") + AdPositionName(c.position);
        ads.mediation().CreateMRec(unit, c.position);
        ads.mediation().ShowMRec(unit);
        Seconds(0.6);
        ASSERT_EQ(DrawnSlots().size(), 1u) << unit;
        const Rect bounds = Bounds(DrawnSlots()[0]->object());
        EXPECT_NEAR(bounds.x, c.bounds.x, 1) << unit;
        EXPECT_NEAR(bounds.y, c.bounds.y, 1) << unit;
        EXPECT_NEAR(bounds.width, c.bounds.width, 1) << unit;
        EXPECT_NEAR(bounds.height, c.bounds.height, 1) << unit;
        // Hidden again before the next round, since rectangles at different positions may be drawn
        // together and the slot count would no longer be 1.
        ads.mediation().HideMRec(unit);
        runtime.Step();
    }
}

TEST_F(HeadlessAdOverlayTest, TheCardIsDrawnButThePointerReachesTheGame) {
    ads.mediation().CreateBanner("bn", AdPosition::BottomCenter);
    ads.mediation().ShowBanner("bn");
    ads.mediation().LoadInterstitial("in");
    Seconds(0.6);
    ASSERT_EQ(DrawnSlots().size(), 1u);
    // The banner is drawn as in a window, but here the press passes through it to the game.
    EXPECT_TRUE(Tap(DrawnSlots()[0]->object()));
    ads.mediation().ShowInterstitial("in");
    runtime.Step();
    EXPECT_TRUE(overlay.card().activeSelf());
    EXPECT_TRUE(Tap("Advert Card/Close"));
    EXPECT_TRUE(ads.player().showing()) << "headless only the countdown ends it";
    // These 60 frames come on top of the three run since the show call, so the 1 s countdown is
    // over.
    Seconds(1);
    EXPECT_FALSE(overlay.card().activeSelf()) << "it closed itself after its countdown";
}

}  // namespace
}  // namespace adstest
