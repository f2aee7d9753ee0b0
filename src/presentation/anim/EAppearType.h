#pragma once
// EAppearType: which transform property an appear motion animates. Content stores the numbers.
enum class EAppearType {
    scale = 0,   // from a start scale to the resting scale
    move = 1,    // from an offset of the resting position back to it
    rotate = 2,  // from start angles back to the resting angles
};
