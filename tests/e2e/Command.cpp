/*
 * Runs a program to its end and captures its output through a pipe: RunCommand forks, reads until
 * the write side closes, then collects the exit status, and RunChecked turns a nonzero result into
 * an exception. Both block with no time limit.
 */
#include "Command.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace e2e {

CommandResult RunCommand(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    // Copies, because exec takes pointers to non-const characters and the parameters are const.
    std::vector<std::string> args = argv, vars = env;
    std::vector<char*> argp, envp;
    for (std::string& a : args) argp.push_back(a.data());
    for (std::string& v : vars) envp.push_back(v.data());
    argp.push_back(nullptr);
    envp.push_back(nullptr);

    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork for " + argv.front() + ": " + std::strerror(errno));
    if (pid == 0) {
        dup2(channel[1], STDOUT_FILENO);
        dup2(channel[1], STDERR_FILENO);
        execvpe(argp[0], argp.data(), envp.data());
        _exit(127);
    }
    // While the parent held its own write end, read would never return 0 and the loop below would
    // not finish.
    close(channel[1]);
    CommandResult result;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        result.output.append(buffer, static_cast<size_t>(n));
    }
    close(channel[0]);
    int status = 0;
    // Waiting comes after the output is drained, since a child facing a full pipe would block in
    // write and never exit.
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

std::string RunChecked(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    CommandResult result = RunCommand(argv, env);
    if (result.exitCode == 0) return result.output;
    std::string line;
    for (const std::string& a : argv) line += (line.empty() ? "" : " ") + a;
    throw std::runtime_error("'" + line + "' failed (exit code " + std::to_string(result.exitCode) + "): " + result.output);
}

}  // namespace e2e
