#include "game/flow/UserData.h"

#include "game/flow/SaveLoadSystem.h"

UserData::UserData(std::int32_t currentLevelId, std::int32_t currentLevelBonusId)
    : currentLevelId_(currentLevelId), currentLevelBonusId_(currentLevelBonusId) {}

void UserData::FinishCurrentLevel(bool isBonusLevel) {
    std::int32_t& counter = isBonusLevel ? currentLevelBonusId_ : currentLevelId_;
    if (counter < MaxCounter) ++counter;
    Save();
}

bool UserData::Prev() {
    if (currentLevelId_ <= 0) return false;
    --currentLevelId_;
    Save();
    return true;
}

// A failed write leaves the counters as they are, so the next change writes them again.
void UserData::Save() const { SaveLoadSystem::Save(*this, Key, ""); }
