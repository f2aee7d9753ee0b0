#include "platform/sdk/AdOverlay.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/FullscreenAdPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr Color kBackdrop{0.05f, 0.05f, 0.08f, 0.96f};
constexpr Color kDim{0, 0, 0, 0.6f};
constexpr Color kPanel{0.95f, 0.95f, 0.97f, 1};
constexpr Color kButton{0.2f, 0.45f, 0.9f, 1};
constexpr Color kViewFill{0.85f, 0.85f, 0.88f, 1};
constexpr float kBannerHeight = 170;    // 50 of 320 points across a 1080-unit-wide canvas
constexpr Vec2 kMRecSize{810, 675};     // 300x250 points at the same scale

struct Box {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{0, 0};
};

constexpr Box kFull{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

SceneObject& Element(Runtime& runtime, SceneObject& parent, std::string name, const Box& box) {
    SceneObject& object = runtime.CreateObject(std::move(name), &parent);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = box.anchorMin;
    rect.anchorMax = box.anchorMax;
    rect.pivot = box.pivot;
    rect.sizeDelta = box.size;
    rect.SetAnchoredPosition(box.position);
    return object;
}

Text& Label(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, std::string text, int size, Color color) {
    Text& label = Element(runtime, parent, std::move(name), box).AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = color;
    label.alignment = TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

Button& MakeButton(Runtime& runtime, SceneObject& parent, std::string name, const Box& box, std::string caption,
                   std::function<void()> onClick) {
    SceneObject& object = Element(runtime, parent, name, box);
    object.AddComponent<Image>().color = kButton;
    Button& button = object.AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    Label(runtime, object, name + " Label", kFull, std::move(caption), 48, Color::White()).bold = true;
    return button;
}

}  // namespace

AdOverlay& AdOverlay::Create(Runtime& runtime, FullscreenAdPlayer& player, AdViewBoard& board, ConsentDialog& dialog,
                             const std::string& sortingLayer, bool catchesPointer) {
    SceneObject& root = runtime.CreateObjectIn(runtime.persistentScene(), "Advert Overlay");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.sortingLayerName = sortingLayer;
    canvas.sortingOrder = kSortingOrder;
    root.AddComponent<CanvasScaler>();
    root.AddComponent<CanvasGroup>().blocksRaycasts = catchesPointer;
    AdOverlay& overlay = root.AddComponent<AdOverlay>();
    overlay.player_ = &player;
    overlay.board_ = &board;
    overlay.dialog_ = &dialog;
    overlay.Build(runtime);
    overlay.LateUpdate();
    return overlay;
}

void AdOverlay::Build(Runtime& runtime) {
    SceneObject& root = sceneObject();
    views_ = &Element(runtime, root, "Advert Views", kFull);

    card_ = &Element(runtime, root, "Advert Card", kFull);
    card_->AddComponent<Image>().color = kBackdrop;
    Label(runtime, *card_, "Title", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {900, 200}}, "Advert", 120,
          Color::White())
        .bold = true;
    cardNetwork_ = &Label(runtime, *card_, "Network", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {900, 100}}, "", 56,
                          Color{0.8f, 0.8f, 0.85f, 1});
    cardCountdown_ = &Label(runtime, *card_, "Countdown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}, {900, 100}}, "",
                            64, Color::White());
    MakeButton(runtime, *card_, "Visit", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -300}, {420, 140}}, "Learn more",
               [this] { player_->Click(); });
    MakeButton(runtime, *card_, "Close", {{1, 1}, {1, 1}, {1, 1}, {-40, -40}, {260, 120}}, "Close", [this] { player_->Close(); });

    consent_ = &Element(runtime, root, "Consent Dialog", kFull);
    consent_->AddComponent<Image>().color = kDim;
    SceneObject& panel = Element(runtime, *consent_, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 800}});
    panel.AddComponent<Image>().color = kPanel;
    Label(runtime, panel, "Title", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {820, 120}}, "Your privacy", 64, Color::Black())
        .bold = true;
    Label(runtime, panel, "Body", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {800, 360}},
          "We and our partners use data to show you adverts that fit you. You can change your choice later.", 40,
          Color{0.2f, 0.2f, 0.25f, 1});
    MakeButton(runtime, panel, "Decline", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {-210, 60}, {380, 130}}, "Decline",
               [this] { dialog_->Answer(false); });
    MakeButton(runtime, panel, "Accept", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {210, 60}, {380, 130}}, "Accept",
               [this] { dialog_->Answer(true); });
}

SceneObject& AdOverlay::SlotFor(size_t index) {
    while (slots_.size() <= index) {
        Runtime& runtime = Runtime::Current();
        const size_t slotIndex = slots_.size();
        SceneObject& slot = Element(runtime, *views_, "Advert View " + std::to_string(slotIndex), {});
        slot.AddComponent<Image>();
        slot.AddComponent<Button>().onClick.AddListener([this, slotIndex] { board_->Collapse(slotKeys_[slotIndex]); });
        Label(runtime, slot, "Label", kFull, "", 40, Color{0.15f, 0.15f, 0.2f, 1});
        slots_.push_back(&slot);
        slotKeys_.emplace_back();
    }
    return *slots_[index];
}

void AdOverlay::LateUpdate() {
    card_->SetActive(player_->showing());
    if (const FullscreenAd* ad = player_->current()) {
        cardNetwork_->text = ad->network;
        if (player_->countdownEnded())
            cardCountdown_->text = ad->rewarded ? "Reward earned" : "";
        else
            cardCountdown_->text = (ad->rewarded ? "Reward in " : "") + std::to_string(static_cast<int>(std::ceil(player_->secondsLeft()))) + " s";
    }
    consent_->SetActive(dialog_->open());

    const std::vector<const AdView*> drawn = board_->Drawn();
    float bottom = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        SceneObject& slot = SlotFor(i);
        slot.SetActive(true);
        const AdView& view = *drawn[i];
        slotKeys_[i] = view.key;
        const bool large = view.size == AdViewSize::MediumRectangle || view.expanded;
        const Vec2 size = large ? kMRecSize : Vec2{0, kBannerHeight};
        RectTransform* rect = slot.GetComponent<RectTransform>();
        const bool fullWidth = !large;
        rect->anchorMin = {fullWidth ? 0.0f : 0.5f, 0};
        rect->anchorMax = {fullWidth ? 1.0f : 0.5f, 0};
        rect->pivot = {0.5f, 0};
        rect->sizeDelta = size;
        rect->SetAnchoredPosition({0, bottom});
        bottom += size.y;
        slot.GetComponent<Image>()->color = view.background.a > 0 ? view.background : kViewFill;
        slot.GetComponentInChildren<Text>()->text =
            std::string(view.size == AdViewSize::MediumRectangle ? "MREC" : "Banner") + " advert - " + view.network +
            (view.expanded ? "\n(tap to collapse)" : "");
    }
    for (size_t i = drawn.size(); i < slots_.size(); ++i) slots_[i]->SetActive(false);
}

}  // namespace engine
