#pragma once
// The player's progress: the next regular level and the next bonus level to complete. Loaded
// once at start-up, kept in memory, and written whole to the progress file at every change.
#include <cstdint>
#include <string_view>

#include "game/flow/ProgressRecordCodec.h"

class UserData {
public:
    using Codec = ProgressRecordCodec;                   // its bytes in the store
    static constexpr std::string_view Key = "UserData";  // the progress file's key; it lives directly in the data folder
    static constexpr std::int32_t MaxCounter = 2147483646;  // 2^31 - 2: the next level's number still fits

    UserData() = default;                                                  // a new record: both counters 0
    UserData(std::int32_t currentLevelId, std::int32_t currentLevelBonusId);  // a record with stored counters

    std::int32_t currentLevelId() const { return currentLevelId_; }            // next regular level; no upper bound
    std::int32_t currentLevelBonusId() const { return currentLevelBonusId_; }  // next bonus level; no upper bound

    void FinishCurrentLevel(bool isBonusLevel);  // the bonus or the regular counter up by 1 (never past MaxCounter), then Save
    bool Prev();                                 // regular counter down by 1 and Save if above 0; whether it was
    void Save() const;                           // replaces the progress file; a failed write is logged, memory kept

    bool operator==(const UserData&) const = default;

private:
    std::int32_t currentLevelId_ = 0;
    std::int32_t currentLevelBonusId_ = 0;
};
