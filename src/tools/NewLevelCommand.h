#pragma once
// `pullpour-tool new-level NN "Description"`: the starting point of a new level. It writes
// levels/level_NN.json (two options, each with its option picture, play scene, walls, draggable
// ball, sounds and hint path; option 0 completes the level, option 1 ends by itself a little after
// the ball is let go), bots/level_NN.bot.json beside it, and appends the template to the play
// scene's level list, so `pullpour --level NN --watch` opens it at once. NN must be the next free
// index of that list; nothing existing is overwritten.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class NewLevelCommand {
public:
    /// args: NN and the description. Returns 0 written, 1 refused (why on err), 2 bad arguments.
    static int Run(const std::vector<std::string>& args, const std::filesystem::path& contentRoot, std::ostream& out,
                   std::ostream& err);
};
