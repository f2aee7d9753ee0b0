#pragma once
// `pullpour-tool levels OUTDIR`: plays every option of every level headless at 1080×1920 with
// its bot, through the real screens, and writes one PNG of each option in play
// (level_00_option1.png, ...), as docs/levels/ is made. A level its bot cannot play, or an
// option never seen in play, fails the command.
#include <ostream>
#include <string>
#include <vector>

// args are the tool's arguments after "levels": OUTDIR. Returns the exit code: 0 done, 1 a level
// or a picture failed (the reason on err), 2 bad arguments.
int RunLevelsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
