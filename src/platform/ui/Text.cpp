/*
 * Draws a string in its element's screen bounds, turning component fields into a TextStyle for the
 * shared text renderer. Draw gives up early when nothing would show, and AddDrawKey feeds the
 * fields that Draw reads into the key.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/content/TypeBuilder.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/DrawKey.h"

namespace engine {

namespace {

HorizontalAlign Across(TextAnchor anchor) {
    const float a = AnchorAcross(anchor);
    // Exact comparison suits anchor fractions of exactly 0 and 1; any other value counts as
    // centred.
    return a == 0 ? HorizontalAlign::Left : (a == 1 ? HorizontalAlign::Right : HorizontalAlign::Center);
}

VerticalAlign Down(TextAnchor anchor) {
    const float d = AnchorDown(anchor);
    return d == 0 ? VerticalAlign::Top : (d == 1 ? VerticalAlign::Bottom : VerticalAlign::Middle);
}

}  // namespace

void Text::Draw(RenderContext& context, const UiFrame& frame, float groupAlpha) {
    if (text.empty()) return;
    TextStyle style;
    style.color = DrawColor(groupAlpha);
    if (style.color.a <= 0) return;
    const Affine2& m = frame.toScreen;
    // The root of the determinant's size is the average scale of the matrix, unaffected by
    // rotation or mirroring: doubling both axes gives a determinant of 4 and a scale of 2, so font
    // size 24 becomes 48 pixels.
    const float scale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    style.pixelSize = Mathf::RoundToInt(static_cast<float>(fontSize) * scale);
    if (style.pixelSize < 1) return;
    style.weight = bold ? FontWeight::Bold : FontWeight::Regular;
    style.align = Across(alignment);
    style.verticalAlign = Down(alignment);
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    context.text.Draw(context.renderer, text, style, frame.ScreenBounds());
}

void Text::AddDrawKey(DrawKey& key) const {
    // The base adds its part first; a new field that alters the drawn text needs adding below.
    Graphic::AddDrawKey(key);
    key.Add(text).Add(static_cast<uint64_t>(fontSize)).Add(static_cast<uint64_t>(bold));
    key.Add(static_cast<uint64_t>(alignment)).Add(static_cast<uint64_t>(wrap)).Add(lineSpacing);
}

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("lineSpacing", &Text::lineSpacing);
}

}  // namespace engine
