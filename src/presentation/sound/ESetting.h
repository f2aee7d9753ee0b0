#pragma once
// The player setting an on/off switch controls.
enum class ESetting { SOUND = 0, MUSIC = 1, HAPTIC = 2, NOTIFI = 3 };
