/*
 * Drives the game's window from outside through xdotool, using the id that the title search gave.
 * Nothing about the window is cached apart from that id, so each size question is a new xdotool
 * run. Finding and resizing both poll, because a window appears or changes size some time after it
 * was asked to.
 */
#include "GameWindow.h"

#include <sstream>
#include <stdexcept>

#include "Poll.h"

namespace e2e {

namespace {

// stoi stops at the first character that is not a digit, so the lines after the value do no harm:
// "WIDTH=540" followed by "HEIGHT=960" gives 540 for WIDTH.
int Field(const std::string& shell, const std::string& name) {
    const std::string key = name + "=";
    const size_t at = shell.find(key);
    if (at == std::string::npos) throw std::runtime_error("xdotool getwindowgeometry printed no " + name + ": " + shell);
    return std::stoi(shell.substr(at + key.size()));
}

}  // namespace

GameWindow GameWindow::Find(const Xdotool& xdotool, const std::string& title, std::chrono::milliseconds timeout) {
    std::string ids;
    const bool found = PollUntil(timeout, [&] {
        return xdotool.Try({"search", "--onlyvisible", "--name", "^" + title + "$"}, ids) && !ids.empty();
    });
    if (!found)
        throw std::runtime_error("no window titled '" + title + "' showed on " + xdotool.display() + " within " +
                                 std::to_string(timeout.count() / 1000) + " s");
    std::istringstream lines(ids);
    // The search prints one id per line; when several windows match, the first is taken.
    std::string first;
    lines >> first;
    return GameWindow(xdotool, first);
}

Size GameWindow::size() const {
    const std::string shell = xdotool_->Run({"getwindowgeometry", "--shell", id_});
    return {Field(shell, "WIDTH"), Field(shell, "HEIGHT")};
}

void GameWindow::Resize(Size wanted) const {
    xdotool_->Run({"windowsize", id_, std::to_string(wanted.width), std::to_string(wanted.height)});
    // Kept outside the poll so that the failure message can tell the last size seen.
    Size now;
    if (!PollUntil(std::chrono::seconds(5), [&] {
            now = size();
            return now.width == wanted.width && now.height == wanted.height;
        }))
        throw std::runtime_error("window " + id_ + " asked for " + std::to_string(wanted.width) + "x" +
                                 std::to_string(wanted.height) + " stays " + std::to_string(now.width) + "x" +
                                 std::to_string(now.height));
}

}  // namespace e2e
