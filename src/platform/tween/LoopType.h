#pragma once

namespace engine {

/// How a looping tween begins each loop after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // back and forth; every second loop plays backwards
    Incremental,  // on from where the last loop ended, adding the change each time
};

}  // namespace engine
