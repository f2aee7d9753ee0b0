/*
 * Reads the start value once in Begin, then writes a blend of start and end through the setter at
 * each Apply. Begin has to come first: until then from_ and to_ are just default values.
 */
#include "platform/tween/ValueTween.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// From 2 to 10, p = 0.25 gives 1.5 + 2.5 = 4, and an overshooting p = 1.1 gives 10.8.
template <class T>
T Blend(T from, T to, float p) { return from * (1 - p) + to * p; }

// Colours are not clamped: an overshooting ease may pass 0..1 on the way, as for positions.
Color Blend(Color from, Color to, float p) {
    return {Blend(from.r, to.r, p), Blend(from.g, to.g, p), Blend(from.b, to.b, p), Blend(from.a, to.a, p)};
}

}  // namespace

template <class T>
ValueTween<T>::ValueTween(Getter getter, Setter setter, T end, float duration)
    : EasedTween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    if (!getter_ || !setter_) throw std::invalid_argument("a value tween needs both a getter and a setter");
}

template <class T>
void ValueTween<T>::Begin() {
    from_ = getter_();
    // Asked through the virtual EndFrom, so a subclass can work out the end from the start.
    to_ = EndFrom(from_);
}

template <class T>
void ValueTween<T>::Apply(float progress) { setter_(Blend(from_, to_, progress)); }

// The template bodies live here, so another T needs a line here.
template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace engine
