#pragma once
// Crash tests: run work in a forked child and SIGKILL it at a chosen point of its progress,
// with no sleeps. The child reports progress through a pipe; the parent kills it as soon as it
// has read the wanted number of reports.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace testsupport {

struct KilledChild {
    std::vector<int> reports;     // what the child reported before it was killed
    bool killedBySignal = false;  // false if the child ended on its own first
};

// `work` runs in the child and calls report(value) as it goes; it should not return.
inline KilledChild RunAndKill(int reportsBeforeKill, const std::function<void(const std::function<void(int)>&)>& work) {
    KilledChild result;
    int channel[2];
    if (pipe(channel) != 0) return result;
    pid_t child = fork();
    if (child < 0) return result;
    if (child == 0) {
        close(channel[0]);
        try {
            work([&](int value) {
                if (write(channel[1], &value, sizeof value) != sizeof value) _exit(2);
            });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(channel[1]);
    int value = 0;
    while (static_cast<int>(result.reports.size()) < reportsBeforeKill &&
           read(channel[0], &value, sizeof value) == sizeof value) {
        result.reports.push_back(value);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(channel[0]);
    result.killedBySignal = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return result;
}

}  // namespace testsupport
