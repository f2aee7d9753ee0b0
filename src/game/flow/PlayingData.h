#pragma once
// What the play controller is playing: which level of which list, and its live copy.
#include "platform/core/Ref.h"

class Level;

struct PlayingData {
    int levelId = 0;             // index in the list named by isBonusLevel
    bool isBonusLevel = false;   // levelId indexes the bonus list
    engine::Ref<Level> level;    // the live copy; null while no level is played
};
