#pragma once
// CircleDrag: a finger that goes down at a point and then keeps moving round a small circle
// about it, one step a frame, without ever lifting.
#include "platform/input/InputSource.h"

class CircleDrag final : public engine::InputSource {
public:
    CircleDrag(engine::Vec2 centre, float radiusPixels) : centre_(centre), radius_(radiusPixels) {}
    void Poll(int64_t frame, std::vector<engine::InputEvent>& out) override;

private:
    engine::Vec2 centre_;
    float radius_;
    int steps_ = 0;
};
