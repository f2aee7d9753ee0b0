#pragma once
// `pullpour-tool screens OUTDIR`: plays the game headless from a fresh data folder at each phone
// size and writes a PNG of every screen (home_1080x1920.png, ...). Screens a player reaches by a
// press are reached by pressing their buttons at their centres; the rest (the notices, the offers)
// are opened the way their callers open them.
#include <ostream>
#include <string>
#include <vector>

// args are the tool's arguments after "screens": OUTDIR. Returns the exit code: 0 done, 1 a screen
// never showed or a file could not be written (the reason on err), 2 bad arguments.
int RunScreensCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
