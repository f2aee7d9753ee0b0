#include "GameSession.h"

#include <optional>
#include <stdexcept>

#include "Poll.h"

namespace e2e {

namespace {

constexpr Size kScreen{1280, 1280};  // room for the largest window the test asks for
// Generous: a sanitizer build on a machine busy with the rest of the suite starts several times
// slower (its window once took over 20 s); a healthy run never comes near, and waits poll.
constexpr auto kWindowTimeout = std::chrono::seconds(60);
constexpr auto kStateTimeout = std::chrono::seconds(60);
constexpr int kDragSteps = 30;
constexpr const char* kTitle = "Pull & Pour";

std::filesystem::path Made(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

GameSession::GameSession(const SessionSetup& setup)
    : failureFolder_(setup.failureFolder),
      server_(kScreen.width, kScreen.height, temp_.path() / "xvfb.txt"),
      game_(setup.game, server_.display(), Made(temp_.path() / "data"), setup.flags, temp_.path() / "game-output.txt"),
      xdotool_(server_.display()),
      window_(GameWindow::Find(xdotool_, kTitle, kWindowTimeout)),
      mapping_(kLogicalPicture, window_.size()),
      pointer_(xdotool_, window_.id()),
      log_(game_.logFile()),
      screen_(server_.display(), window_.id(), temp_.path() / "window.png") {
    std::filesystem::remove_all(failureFolder_);  // what an earlier run left would read as this run's failure
}

void GameSession::CheckRunning(std::string_view state) {
    if (std::optional<std::string> ended = game_.Ended()) Fail(state, "the game ended (" + *ended + ")");
}

void GameSession::Fail(std::string_view state, std::string_view problem) {
    // The data folder goes with the session, so what explains the failure is copied out first.
    const std::filesystem::path& folder = failureFolder_;
    const auto overwrite = std::filesystem::copy_options::overwrite_existing;
    std::error_code shotError, logError;
    std::filesystem::create_directories(folder, shotError);
    std::filesystem::copy_file(screen_.latest(), folder / "window_failure.png", overwrite, shotError);
    std::filesystem::copy_file(game_.logFile(), folder / "log_failure.txt", overwrite, logError);
    throw std::runtime_error("waiting for " + std::string(state) + ": " + std::string(problem) + "\nlast screenshot: " +
                             (shotError ? "none" : (folder / "window_failure.png").string()) + "\nwhole log: " +
                             (logError ? "none" : (folder / "log_failure.txt").string()) + "\nlast lines of the log:\n" +
                             log_.Tail(15));
}

void GameSession::AwaitLog(std::string_view state, std::string_view line) {
    const bool seen = PollUntil(kStateTimeout, [&] {
        CheckRunning(state);
        return log_.Seen(line);
    });
    if (!seen) Fail(state, "no line with '" + std::string(line) + "' in " + std::to_string(kStateTimeout.count()) + " s");
}

void GameSession::AwaitScreen(std::string_view state, const std::vector<Probe>& probes) {
    CheckRunning(state);
    if (!screen_.WaitFor(probes, mapping_, kStateTimeout)) {
        CheckRunning(state);
        Fail(state, "not on screen after " + std::to_string(kStateTimeout.count()) + " s: " + screen_.Mismatch());
    }
}

void GameSession::ResizeWindow(Size size) {
    window_.Resize(size);
    mapping_ = LetterboxMapping(kLogicalPicture, window_.size());
}

void GameSession::Click(const Target& target) {
    AwaitScreen(target.name, {target.shown});
    pointer_.Click(mapping_.ToWindow(target.pressAt));
}

void GameSession::Press(Point logical) { pointer_.Press(mapping_.ToWindow(logical)); }

void GameSession::DragTo(Point fromLogical, Point toLogical) {
    pointer_.MoveTo(mapping_.ToWindow(fromLogical), mapping_.ToWindow(toLogical), kDragSteps);
}

void GameSession::KeepScreenshot(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::copy_file(screen_.latest(), file, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace e2e
