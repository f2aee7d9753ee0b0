#pragma once
// Whether the player's data can be saved: every durable write reports here what it wrote and
// its outcome. A failure is logged as an error (the problem as worded by the writer) and counted;
// later failures of the same thing are not logged again until it has been saved once more. The
// game shows its notice when the count grows. Any thread.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class StorageHealth {
public:
    void Report(std::string_view what, const std::string& problem);  // problem "" once `what` was saved
    int failures() const;  // how many times something started failing, this run

    static StorageHealth& Process();  // the one the game's stores report to

private:
    mutable std::mutex mutex_;
    std::set<std::string, std::less<>> failing_;
    int failures_ = 0;
};

}  // namespace engine
