/*
 * Builds the elements of one advert view once and refills them for whichever view it is asked to
 * draw. Show picks a layout from the view's size and expanded state, places and colours the parts
 * from the creative's product, and remembers the view's key. The press handlers read that key when
 * they run and pass it to the board, so one slot can serve different views in turn. The board and
 * the art are held by reference and must outlive the slot.
 */
#include "platform/sdk/AdViewSlot.h"

#include "platform/core/Runtime.h"
#include "platform/sdk/AdArt.h"
#include "platform/sdk/AdViewBoard.h"
#include "platform/sdk/AdViewGeometry.h"
#include "platform/sdk/OverlayElements.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

constexpr Color kInk{0.12f, 0.13f, 0.19f, 1};
constexpr Color kSoftInk{0.29f, 0.31f, 0.38f, 1};
constexpr Color kCornerFill{1, 1, 1, 0.85f};
constexpr Box kCorner = Box::At({0, 1}, {0, -6}, {300, 30});  // under the edge

/// Where each part of a creative sits, per kind of view.
struct CreativeLayout {
    Vec2 size;  // a width of 0 spans the screen
    Box picture, name, pitch, callToAction;
    int nameFont, pitchFont, callToActionFont;
    TextAnchor textAlignment;
};

constexpr CreativeLayout kBanner{{0, AdViewGeometry::kBannerHeight},
                                 Box::At({0, 0.5f}, {24, -12}, {120, 120}),
                                 Box::At({0, 0.5f}, {168, 28}, {610, 56}),
                                 Box::At({0, 0.5f}, {168, -30}, {610, 50}),
                                 Box::At({1, 0.5f}, {-24, 0}, {250, 96}),
                                 44, 30, 38, TextAnchor::MiddleLeft};
// Offsets are from the centre, up being positive: the picture fills 245 to -35, the name -47 to
// -123, the pitch -124 to -176 and the button -180 to -290, within a half height of 300. Making
// one part taller therefore means moving its neighbours.
constexpr CreativeLayout kExpandedBanner{{0, AdViewGeometry::kExpandedBannerHeight},
                                         Box::At({0.5f, 0.5f}, {0, 105}, {280, 280}),
                                         Box::At({0.5f, 0.5f}, {0, -85}, {1000, 76}),
                                         Box::At({0.5f, 0.5f}, {0, -150}, {1000, 52}),
                                         Box::At({0.5f, 0.5f}, {0, -235}, {440, 110}),
                                         60, 38, 46, TextAnchor::MiddleCenter};
constexpr CreativeLayout kMediumRectangle{AdViewGeometry::kMRecSize,
                                          Box::At({0.5f, 0.5f}, {0, 120}, {300, 300}),
                                          Box::At({0.5f, 0.5f}, {0, -85}, {760, 76}),
                                          Box::At({0.5f, 0.5f}, {0, -150}, {760, 50}),
                                          Box::At({0.5f, 0.5f}, {0, -245}, {380, 110}),
                                          58, 36, 44, TextAnchor::MiddleCenter};

const CreativeLayout& LayoutOf(const AdView& view) {
    // A medium rectangle keeps its layout even when expanded is set; only banners have a larger
    // form.
    if (view.size == AdViewSize::MediumRectangle) return kMediumRectangle;
    return view.expanded ? kExpandedBanner : kBanner;
}

/// 0, 0.5 or 1 across and up the screen: the positions run in rows from the top, three to a row.
Vec2 AnchorOf(AdPosition position) {
    const int index = static_cast<int>(position);
    // The column is the remainder and the row the whole-number quotient: index 7 gives column 1
    // and row 2, so the anchor is {0.5, 0}, the middle of the bottom edge.
    return {static_cast<float>(index % 3) * 0.5f, 1 - static_cast<float>(index / 3) * 0.5f};
}

void PlaceView(RectTransform& rect, AdPosition position, Vec2 size) {
    const Vec2 anchor = AnchorOf(position);
    Box box = Box::At(anchor, {0, 0}, size);
    // Anchors at both sides stretch the view across its parent, whichever column its position
    // names; the vertical anchors stay as they were.
    if (size.x == 0) {
        box.anchorMin.x = 0;
        box.anchorMax.x = 1;
    }
    Place(rect, box);
}

}  // namespace

// Members are set in the order the header declares them, which matters here: object_ must exist
// before its children, and callToAction_ before its caption. The empty boxes and zero font sizes
// last until Show applies a layout.
AdViewSlot::AdViewSlot(Runtime& runtime, SceneObject& parent, std::string name, AdViewBoard& board, AdArt& art)
    : art_(art),
      object_(Element(runtime, parent, std::move(name), {})),
      background_(object_.AddComponent<Image>()),
      edge_(Face(runtime, object_, "Edge", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 6}}, Color::White())),
      picture_(Face(runtime, object_, "Picture", {}, Color::White())),
      name_(Label(runtime, object_, "Name", {}, 0, kInk)),
      pitch_(Label(runtime, object_, "Pitch", {}, 0, kSoftInk)),
      callToAction_(Face(runtime, object_, "Call To Action", {}, Color::White())),
      callToActionCaption_(Label(runtime, callToAction_.sceneObject(), "Caption", Box::Stretch(), 0, Color::White())),
      cornerLabel_(Label(runtime, Face(runtime, object_, "Corner", kCorner, kCornerFill).sceneObject(), "Label",
                         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {12, 0}, {-12, 0}}, 20, kSoftInk, TextAnchor::MiddleLeft)),
      collapse_(Face(runtime, object_, "Collapse", Box::At({1, 1}, {-24, -24}, {120, 120}), Color::White()).sceneObject()) {
    background_.raycastTarget = false;
    name_.bold = true;
    callToActionCaption_.bold = true;
    callToAction_.sprite = art_.Picture(AdArt::kButton);
    collapse_.GetComponent<Image>()->sprite = art_.Picture(AdArt::kCollapse);
    // Both handlers capture this, so the slot must stay at one address while its buttons can be
    // pressed.
    buttons_.Add(object_, [this, &board] { board.Click(key_); });
    buttons_.Add(collapse_, [this, &board] { board.Collapse(key_); });
    Hide();
}

void AdViewSlot::Show(const AdView& view) {
    const CreativeLayout& layout = LayoutOf(view);
    // The view must have a creative, as those listed by AdViewBoard::Drawn do, because it is
    // dereferenced here.
    const AdProduct& product = view.creative->product;
    key_ = view.key;
    object_.SetActive(true);
    PlaceView(*object_.GetComponent<RectTransform>(), view.position, layout.size);
    // A background with zero alpha counts as unset and gives way to the product's backdrop.
    background_.color = view.background.a > 0 ? view.background : product.backdrop;
    edge_.color = product.brand;
    picture_.sprite = art_.Picture(product.picture);
    Place(*picture_.GetComponent<RectTransform>(), layout.picture);
    auto write = [&layout](Text& text, const Box& box, int fontSize, const std::string& content) {
        Place(*text.GetComponent<RectTransform>(), box);
        text.fontSize = fontSize;
        text.alignment = layout.textAlignment;
        text.text = content;
    };
    write(name_, layout.name, layout.nameFont, product.name);
    write(pitch_, layout.pitch, layout.pitchFont, product.pitch);
    Place(*callToAction_.GetComponent<RectTransform>(), layout.callToAction);
    callToAction_.color = product.brand;
    callToActionCaption_.fontSize = layout.callToActionFont;
    callToActionCaption_.text = product.callToAction;
    ShowAdNetwork(cornerLabel_, view.creative->network);
    // Set on each Show, since the slot may have drawn an expanded banner before.
    collapse_.SetActive(view.expanded);
}

void AdViewSlot::Hide() { object_.SetActive(false); }

}  // namespace engine
