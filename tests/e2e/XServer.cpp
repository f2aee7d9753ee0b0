/*
 * Starts Xvfb with the write end of a pipe and waits on the read end for the display number. The
 * constructor either ends with a usable display name or throws with the server's log in the
 * message.
 */
#include "XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace e2e {

namespace {

constexpr int kStartTimeoutMs = 15000;

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

XServer::XServer(int width, int height, const std::filesystem::path& logFile) {
    int channel[2];
    // Close-on-exec keeps the pipe from leaking into other programs; the write end is handed to
    // ChildProcess because Xvfb has to write to it.
    if (pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    try {
        process_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(channel[1]), "-screen", "0", screen, "-nolisten", "tcp"},
            EnvironmentWith({}, {}), logFile, channel[1]);
    } catch (...) {
        close(channel[0]);
        close(channel[1]);
        throw;
    }
    // With this copy still open, the read below would never see the end of the pipe if Xvfb died,
    // and would wait out the full timeout.
    close(channel[1]);
    // Xvfb writes the display number it took once it accepts connections.
    std::string number;
    pollfd ready{channel[0], POLLIN, 0};
    // Holds the last byte read, which tells a finished number from one cut short by a timeout or
    // the pipe's end: "9" without its newline counts as a failure.
    char c = 0;
    while (poll(&ready, 1, kStartTimeoutMs) > 0 && read(channel[0], &c, 1) == 1 && c != '\n') number += c;
    close(channel[0]);
    if (number.empty() || c != '\n') {
        const std::optional<std::string> ended = process_->Ended();
        throw std::runtime_error("Xvfb did not report a display within " + std::to_string(kStartTimeoutMs / 1000) + " s" +
                                 (ended ? " (it ended: " + *ended + "; ./scripts/setup installs Xvfb)" : "") + "; its output:\n" +
                                 Contents(logFile));
    }
    display_ = ":" + number;
}

}  // namespace e2e
