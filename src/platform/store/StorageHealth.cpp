/*
 * Remembers which things failed their last save, so that Report logs and counts only the change
 * from saved to failing, and logs the recovery once.
 */
#include "platform/store/StorageHealth.h"

#include "platform/core/Log.h"

namespace engine {

void StorageHealth::Report(std::string_view what, const std::string& problem) {
    std::lock_guard lock(mutex_);
    auto found = failing_.find(what);
    if (problem.empty()) {
        if (found == failing_.end()) return;
        failing_.erase(found);
        Log::Info(std::string(what) + " saved again");
        return;
    }
    // Fail, fail, save, fail under one name counts two; the second failure stops here.
    if (found != failing_.end()) return;
    failing_.emplace(what);
    Log::Error(problem + " (kept in memory; saved again when a write gets through)");
    ++failures_;
}

int StorageHealth::failures() const {
    std::lock_guard lock(mutex_);
    return failures_;
}

StorageHealth& StorageHealth::Process() {
    static StorageHealth health;
    return health;
}

}  // namespace engine
