#pragma once
// A tween of a float, Vec2, Vec3 or Color reached through a getter and a setter. The start
// value is read when the delay ends; the value written is start·(1 − p) + end·p for progress p,
// so the end value is met exactly.
#include <functional>

#include "platform/core/Math.h"
#include "platform/tween/EasedTween.h"

namespace engine {

template <class T>
class ValueTween : public EasedTween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, float duration);  // throws std::invalid_argument without getter or setter

protected:
    T end() const { return end_; }
    virtual T EndFrom(T /*start*/) const { return end_; }  // the value the first loop ends at

private:
    void Begin() override;
    void Apply(float progress) override;

    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    T to_{};
};

extern template class ValueTween<float>;
extern template class ValueTween<Vec2>;
extern template class ValueTween<Vec3>;
extern template class ValueTween<Color>;

}  // namespace engine
