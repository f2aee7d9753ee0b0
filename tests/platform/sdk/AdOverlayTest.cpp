#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsRig.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/SimulatedAdsModule.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiModule.h"

namespace adstest {
namespace {

/// The overlay in a runtime with the user interface, windowed (nothing ends by itself, the
/// overlay catches the pointer) or headless.
template <bool Windowed>
class OverlayRig : public ::testing::Test {
protected:
    SimulatedAds ads{Settings(1, 0.5, 1), 11, !Windowed};
    Runtime runtime;
    InputModule& input = runtime.AddModule<InputModule>();
    UiModule& ui = runtime.AddModule<UiModule>();
    RenderModule& render = runtime.AddModule<RenderModule>(Display::CreateOffscreen(1080, 1920));
    SimulatedAdsModule& module = runtime.AddModule<SimulatedAdsModule>(ads);
    EventSystem& events = runtime.CreateObject("EventSystem").AddComponent<EventSystem>();
    AdOverlay& overlay = AdOverlay::Create(runtime, ads.player(), ads.board(), ads.consentDialog(), "Default", Windowed);

    void SetUp() override { Dispatcher::Clear(); }
    void TearDown() override { Dispatcher::Clear(); }

    void Seconds(double seconds) { runtime.RunFrames(static_cast<int64_t>(seconds * 60)); }

    void Tap(const std::string& path) {
        SceneObject* target = overlay.sceneObject().FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        std::optional<UiFrame> frame = CanvasTree::FrameOf(*target);
        ASSERT_TRUE(frame.has_value()) << path;
        const Vec2 at = frame->ScreenBounds().Center();
        input.Push({InputEvent::Kind::Press, 0, at});
        runtime.Step();
        input.Push({InputEvent::Kind::Release, 0, at});
        runtime.Step();
    }
};

using AdOverlayTest = OverlayRig<true>;
using HeadlessAdOverlayTest = OverlayRig<false>;

TEST_F(AdOverlayTest, TheCardShowsTheCountdownAndItsCloseButtonEndsTheAdvertWithoutReward) {
    std::vector<std::string> seen;
    std::vector<SdkSubscription> keep;
    keep.push_back(ads.mediation().rewarded.rewardReceived.Subscribe(
        [&](const std::string&, const MediationReward&, const MaxAdInfo&) { seen.push_back("reward"); }));
    keep.push_back(ads.mediation().rewarded.hidden.Subscribe([&](const std::string&, const MaxAdInfo&) { seen.push_back("hidden"); }));
    ads.mediation().LoadRewardedAd("rw");
    Seconds(0.6);
    ads.mediation().ShowRewardedAd("rw");
    runtime.Step();
    EXPECT_TRUE(overlay.card()->activeSelf());
    EXPECT_FALSE(overlay.consent()->activeSelf());
    EXPECT_TRUE(events.IsPointerOverUI());

    Tap("Advert Card/Close");
    runtime.Step();
    EXPECT_FALSE(ads.player().showing());
    EXPECT_FALSE(overlay.card()->activeSelf());
    EXPECT_EQ(seen, (std::vector<std::string>{"hidden"}));
}

TEST_F(AdOverlayTest, TheConsentDialogButtonsAnswerIt) {
    for (const auto& [button, accepted] : {std::pair{"Accept", true}, std::pair{"Decline", false}}) {
        std::optional<bool> answer;
        ASSERT_TRUE(ads.consentDialog().Open([&](bool a) { answer = a; }));
        runtime.Step();
        EXPECT_TRUE(overlay.consent()->activeSelf());
        Tap(std::string("Consent Dialog/Panel/") + button);
        EXPECT_EQ(answer, std::optional<bool>(accepted)) << button;
        runtime.Step();
        EXPECT_FALSE(overlay.consent()->activeSelf());
    }
}

TEST_F(AdOverlayTest, ShownViewsSitAtTheBottomOfTheScreen) {
    ads.mediation().CreateBanner("bn", AdPosition::BottomCenter);
    Seconds(0.6);
    EXPECT_TRUE(overlay.viewSlots().empty());
    ads.mediation().ShowBanner("bn");
    runtime.Step();
    ASSERT_EQ(overlay.viewSlots().size(), 1u);
    const Rect bounds = CanvasTree::FrameOf(*overlay.viewSlots()[0])->ScreenBounds();
    EXPECT_NEAR(bounds.y + bounds.height, 1920, 1);
    EXPECT_NEAR(bounds.width, 1080, 1);
    ads.mediation().HideBanner("bn");
    runtime.Step();
    EXPECT_FALSE(overlay.viewSlots()[0]->activeSelf());
}

TEST_F(AdOverlayTest, TappingAnExpandedBannerCollapsesIt) {
    std::shared_ptr<MobileBannerView> banner = ads.mobile().CreateBannerView("bn", BannerSize::Banner, AdPosition::BottomCenter);
    int closed = 0;
    SdkSubscription keep = banner->fullScreenClosed.Subscribe([&] { ++closed; });
    banner->LoadAd({{{"collapsible", "bottom"}}});
    Seconds(0.6);
    ASSERT_EQ(overlay.viewSlots().size(), 1u);
    const float expandedHeight = CanvasTree::FrameOf(*overlay.viewSlots()[0])->ScreenBounds().height;
    Tap("Advert Views/Advert View 0");
    runtime.Step();
    EXPECT_EQ(closed, 1);
    EXPECT_LT(CanvasTree::FrameOf(*overlay.viewSlots()[0])->ScreenBounds().height, expandedHeight);
}

TEST_F(HeadlessAdOverlayTest, TheCardIsDrawnButLeavesThePointerToTheGame) {
    ads.mediation().LoadInterstitial("in");
    Seconds(0.6);
    ads.mediation().ShowInterstitial("in");
    runtime.Step();
    EXPECT_TRUE(overlay.card()->activeSelf());
    EXPECT_FALSE(events.IsPointerOverUI());
    Seconds(1);
    EXPECT_FALSE(overlay.card()->activeSelf()) << "it closed itself after its countdown";
}

}  // namespace
}  // namespace adstest
