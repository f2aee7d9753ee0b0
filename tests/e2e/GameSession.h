#pragma once
// One run of the windowed game on a private X server, as a person meets it: it waits for what
// the window shows or the log says, and presses and drags with the X pointer at targets given
// in logical pixels, which it maps into the window itself. Every wait that runs out throws,
// naming the state it waited for, with the last lines of the game's log and the screenshot.
// Everything it started is stopped when it goes.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "GameProcess.h"
#include "GameWindow.h"
#include "LetterboxMapping.h"
#include "LogWatcher.h"
#include "ScreenWatcher.h"
#include "Targets.h"
#include "TempDir.h"
#include "XPointer.h"
#include "XServer.h"
#include "Xdotool.h"

namespace e2e {

struct SessionSetup {
    std::filesystem::path game;             // the pullpour program
    std::vector<std::string> flags;         // besides --data-dir, which the session picks
    std::filesystem::path failureFolder;    // where the last screenshot and the log go when a wait runs out
};

class GameSession {
public:
    explicit GameSession(const SessionSetup& setup);

    void AwaitLog(std::string_view state, std::string_view line);             // a log line after the last one awaited
    void AwaitScreen(std::string_view state, const std::vector<Probe>& probes);
    void SkipLog() { log_.SkipToEnd(); }                                     // later awaits see only new lines
    void ResizeWindow(Size size);  // as a person drags the window's corner; later targets map into the new size

    void Click(const Target& target);                        // once its probe shows
    void Press(Point logical);
    void DragTo(Point fromLogical, Point toLogical);         // the button stays down
    void Release() { pointer_.Release(); }

    void KeepScreenshot(const std::filesystem::path& file) const;  // the latest screenshot, copied
    const std::filesystem::path& dataDir() const { return game_.dataDir(); }

private:
    [[noreturn]] void Fail(std::string_view state, std::string_view problem);
    void CheckRunning(std::string_view state);

    std::filesystem::path failureFolder_;
    testsupport::TempDir temp_;
    XServer server_;
    GameProcess game_;
    Xdotool xdotool_;
    GameWindow window_;
    LetterboxMapping mapping_;
    XPointer pointer_;
    LogWatcher log_;
    ScreenWatcher screen_;
};

}  // namespace e2e
