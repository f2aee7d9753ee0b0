#pragma once
// Base of what a canvas draws in an element's rectangle: a colour, whether hit tests land on it,
// and the tint a selectable gives it for its state.
#include <optional>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/ui/UiFrame.h"

namespace engine {

class DrawKey;
template <class T> class TypeBuilder;

struct RenderContext;

class Graphic : public Behaviour {
public:
    Color color = Color::White();  /// Multiplies the picture or the text, alpha included.
    bool raycastTarget = true;     /// Hit tests land on its rectangle and stop there.

    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }  // by a selectable, for its state
    Color DrawColor(float groupAlpha) const;              // colour × tint, alpha also × the groups' alpha

    virtual void Draw(RenderContext& context, const UiFrame& frame, float groupAlpha) = 0;
    virtual void AddDrawKey(DrawKey& key) const;  // everything of its own that Draw depends on
    virtual std::optional<Rect> PixelBounds(const UiFrame&) const { return std::nullopt; }  // what Draw may touch, when known

    static void Reflect(TypeBuilder<Graphic>& t);

private:
    Color stateTint_ = Color::White();
};

}  // namespace engine
