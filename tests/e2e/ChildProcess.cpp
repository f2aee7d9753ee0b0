/*
 * Starts a program with fork and exec and follows it with waitpid. Ended polls without blocking
 * and stores how the child ended; Stop, which the destructor calls, checks that first, so a
 * process already reaped is never signalled, when its id might belong to another.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace e2e {

namespace {

std::string Describe(int status) {
    if (WIFEXITED(status)) return "exit code " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// The pointers lead into the given strings, which must stay alive and unchanged until exec. The
// closing null marks the end of the array for exec.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> argv, std::vector<std::string> env,
                           const std::filesystem::path& output, std::optional<int> inheritedFd)
    : argv_(std::move(argv)) {
    // Close-on-exec drops this descriptor in the new program, while the copies dup2 makes for
    // stdout and stderr stay open.
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (out < 0) throw std::runtime_error("cannot open " + output.string() + ": " + std::strerror(errno));
    // The argument and environment arrays are built before fork; the child only redirects and execs.
    std::vector<char*> args = Pointers(argv_);
    std::vector<char*> envp = Pointers(env);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0) {
        close(out);
        throw std::runtime_error("cannot fork for " + name() + ": " + std::strerror(errno));
    }
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(127);  // the test died before the line above took effect
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        const int nullInput = open("/dev/null", O_RDONLY);
        if (nullInput >= 0) dup2(nullInput, STDIN_FILENO);
        // Clearing the descriptor flags removes close-on-exec, so it survives the exec below; the
        // parent's own flag is unchanged.
        if (inheritedFd) fcntl(*inheritedFd, F_SETFD, 0);
        execvpe(args[0], args.data(), envp.data());
        // Reached only when exec fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, which later sees exit code 127.
        _exit(127);
    }
    close(out);
}

ChildProcess::~ChildProcess() { Stop(); }

std::optional<std::string> ChildProcess::Ended() {
    if (!ended_) {
        int status = 0;
        // WNOHANG yields 0 while the child runs. A successful call reaps it and cannot be
        // repeated, hence the stored result.
        if (waitpid(pid_, &status, WNOHANG) == pid_) ended_ = Describe(status);
    }
    return ended_;
}

void ChildProcess::Stop() {
    if (Ended()) return;
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!Ended() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (Ended()) return;
    kill(pid_, SIGKILL);
    int status = 0;
    // SIGKILL cannot be caught or ignored, so this wait may block without a deadline.
    waitpid(pid_, &status, 0);
    ended_ = Describe(status);
}

std::vector<std::string> EnvironmentWith(const std::vector<std::string>& removed, const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool drop = false;
        for (const std::string& r : removed) drop = drop || r == name;
        // A variable that extra sets is not inherited as well: with DISPLAY=:5 in extra, an
        // inherited DISPLAY=:0 is dropped, leaving one entry.
        for (const std::string& e : extra) drop = drop || e.substr(0, e.find('=')) == name;
        if (!drop) env.push_back(text);
    }
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
}

}  // namespace e2e
