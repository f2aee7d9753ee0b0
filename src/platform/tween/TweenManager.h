#pragma once
// The runtime module that plays tweens: each frame, after routines and scheduled calls, every
// tween advances by its clock in creation order. Tweens made during the pass play in it too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/RuntimeModule.h"
#include "platform/tween/TweenCore.h"

namespace engine {

class TweenManager final : public RuntimeModule {
public:
    void AdvanceTweens() override;                  // plays a frame; drops ended, killed and nested tweens
    void Add(std::shared_ptr<TweenCore> tween);     // plays from this frame's tween stage on
    int Kill(ObjectId target, bool complete);       // every tween or sequence with that target; how many
    size_t activeCount() const;                     // playing or paused, not counting tweens inside sequences
    uint64_t addedCount() const { return added_; }  // tweens and sequences added so far

    static TweenManager& Current();                 // the current runtime's; throws std::logic_error if it has none

private:
    std::vector<std::shared_ptr<TweenCore>> tweens_;
    uint64_t added_ = 0;
};

}  // namespace engine
