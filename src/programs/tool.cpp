// pullpour-tool: content and support tasks, one subcommand each.
//
//   pullpour-tool [--content DIR] check PATH...   every content file under the paths; one line per error
//   pullpour-tool [--content DIR] fmt FILE        rewrites a content file in canonical form (comments are dropped)
//   pullpour-tool eases                           every ease's value at t = 0, 0.05, …, 1
//   pullpour-tool [--content DIR] synth           renders the sound recipes of audio/ to WAV files beside them
//   pullpour-tool save show FILE | save write FILE LEVEL BONUS   reads or writes a progress record
//   pullpour-tool screens OUTDIR                  a PNG of every screen at each phone size
//   pullpour-tool levels OUTDIR                   a PNG of every option of every level in play
//   pullpour-tool [--content DIR] bake FILE...    runs the authoring builds of level files and stores their joints
//   pullpour-tool [--content DIR] new-level NN "Description"   a new level file, its bot, its place in the level list
//
// --content names the content root that template and asset paths resolve against (default: the
// source tree's content/). Exit codes: 0 done, 1 errors found, 2 bad command line.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/RegisterGameTypes.h"
#include "game/flow/LevelHintCheck.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/RenderRecipes.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Ease.h"
#include "platform/ui/EventSystemCheck.h"
#include "tools/LevelBaker.h"
#include "tools/NewLevelCommand.h"
#include "tools/LevelsCommand.h"
#include "tools/SaveCommand.h"
#include "tools/ScreensCommand.h"

namespace {

struct Options {
    std::filesystem::path content = PP_CONTENT_DIR;
    std::vector<std::string> args;  // after the subcommand's name
};

int Check(const Options& options) {
    if (options.args.empty()) {
        std::cerr << "pullpour-tool check: name at least one file or folder\n";
        return 2;
    }
    engine::Runtime runtime;
    engine::ContentSystem& content = engine::ContentSystem::Install(runtime, options.content);
    std::vector<std::filesystem::path> paths(options.args.begin(), options.args.end());
    engine::ContentChecker checker(content);
    checker.AddSceneRule([](const std::string& scene, engine::SceneObject& root) {
        return engine::EventSystemCheck::Problem(scene, {&root});
    });
    checker.AddFolderRule("levels", [](const std::string&, engine::SceneObject& root) { return LevelHintCheck::Problem(root); });
    auto errors = checker.Check(paths);
    for (const auto& e : errors) std::cout << e.what() << "\n";
    return errors.empty() ? 0 : 1;
}

int Format(const Options& options) {
    if (options.args.size() != 1) {
        std::cerr << "pullpour-tool fmt: name one file\n";
        return 2;
    }
    engine::Runtime runtime;
    engine::ContentSystem& content = engine::ContentSystem::Install(runtime, options.content);
    try {
        engine::ContentDocument document = content.LoadDocument(options.args[0]);
        content.Save(document, options.args[0]);
    } catch (const engine::ContentError& e) {
        std::cout << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Eases(const Options& options) {
    if (!options.args.empty()) {
        std::cerr << "pullpour-tool eases: takes no arguments\n";
        return 2;
    }
    engine::PrintEaseTable(std::cout);
    return 0;
}

int Synth(const Options& options) {
    if (!options.args.empty()) {
        std::cerr << "pullpour-tool synth: takes no arguments\n";
        return 2;
    }
    try {
        for (const auto& wav : engine::RenderRecipes(options.content / "audio")) std::cout << wav.string() << "\n";
    } catch (const engine::AudioError& e) {
        std::cout << e.what() << "\n";
        return 1;
    }
    return 0;
}

int Save(const Options& options) {
    std::vector<std::string> args{"save"};
    args.insert(args.end(), options.args.begin(), options.args.end());
    return RunSaveCommand(args, std::cout, std::cerr);
}

struct Subcommand {
    std::string_view name;
    std::string_view usage;
    int (*run)(const Options&);
};

const Subcommand kSubcommands[] = {
    {"check", "check PATH...  report every error in the content files under the paths", Check},
    {"fmt", "fmt FILE       rewrite a content file in canonical form", Format},
    {"eases", "eases          print every ease's values at t = 0, 0.05, ..., 1", Eases},
    {"synth", "synth          render the sound recipes in audio/ to WAV files", Synth},
    {"save", "save show FILE | save write FILE LEVEL BONUS   read or write a progress record", Save},
    {"screens", "screens OUTDIR  a PNG of every screen at each phone size", [](const Options& o) { return RunScreensCommand(o.args, std::cout, std::cerr); }},
    {"levels", "levels OUTDIR  a PNG of every option of every level in play", [](const Options& o) { return RunLevelsCommand(o.args, std::cout, std::cerr); }},
    {"bake", "bake FILE...   build the joints of a level's authoring components into the file",
     [](const Options& o) { return LevelBaker::RunCommand(o.args, o.content, std::cout, std::cerr); }},
    {"new-level", "new-level NN \"Description\"   a new level with two options, its bot, and its place in the level list",
     [](const Options& o) { return NewLevelCommand::Run(o.args, o.content, std::cout, std::cerr); }},
};

int Usage(std::ostream& out, int code) {
    out << "usage: pullpour-tool [--content DIR] SUBCOMMAND ...\n";
    for (const auto& s : kSubcommands) out << "  " << s.usage << "\n";
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterGameTypes();
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    size_t next = 0;
    if (next + 1 < args.size() && args[next] == "--content") {
        options.content = args[next + 1];
        next += 2;
    }
    if (next >= args.size()) return Usage(std::cerr, 2);
    if (args[next] == "--help") return Usage(std::cout, 0);
    for (const auto& s : kSubcommands) {
        if (s.name != args[next]) continue;
        options.args.assign(args.begin() + static_cast<long>(next) + 1, args.end());
        try {
            return s.run(options);
        } catch (const std::exception& e) {
            std::cerr << "pullpour-tool " << s.name << ": " << e.what() << "\n";
            return 1;
        }
    }
    std::cerr << "pullpour-tool: unknown subcommand " << args[next] << "\n";
    return Usage(std::cerr, 2);
}
