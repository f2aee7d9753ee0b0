/*
 * Turns the CMakeLists of a source tree into a BuildTree by interpreting the few commands that
 * shape the link graph. Read walks the top folders, ReadFolder gives a file fresh variables, and
 * Run takes its commands in order. Define stores function bodies and Call replays them, while
 * target commands are expanded, checked for leftover references and handed to Declare or Amend.
 * The tree and the functions are shared over the whole walk, so a target or function must be read
 * before it is used. Other commands are skipped.
 */
#include "CMakeReader.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace buildgraph {
namespace {

namespace fs = std::filesystem;

// Empty items are dropped: "a;;b" gives a and b, and an empty string gives no items.
std::vector<std::string> SplitList(const std::string& list) {
    std::vector<std::string> items;
    std::stringstream stream(list);
    for (std::string item; std::getline(stream, item, ';');)
        if (!item.empty()) items.push_back(item);
    return items;
}

void Append(std::string& list, const std::string& item) { list += (list.empty() ? "" : ";") + item; }

// Declare and Amend pass over these words, which would otherwise be taken for sources, links or
// folders.
bool IsKeyword(const std::string& arg) {
    static const std::set<std::string> keywords = {"PUBLIC", "PRIVATE", "INTERFACE", "STATIC", "SHARED", "MODULE",
                                                   "OBJECT", "EXCLUDE_FROM_ALL", "WIN32", "MACOSX_BUNDLE", "SYSTEM",
                                                   "BEFORE", "AFTER"};
    return keywords.count(arg) > 0;
}

// Looks for $< anywhere, so an argument that is an expression just in part is left out whole.
bool IsGeneratorExpression(const std::string& arg) { return arg.find("$<") != std::string::npos; }

// Group 1 is the name. In a nested ${A_${B}} the inner reference alone matches; the outer one that
// remains is refused where references count.
const std::regex kReference(R"(\$\{([A-Za-z0-9_]+)\})");

// ${NAME} replaced; unquoted arguments split on `;` as CMake does. Unknown references stay as
// written: harmless in commands the graph ignores, refused by RequireResolved where they count.
std::vector<std::string> Expand(const CMakeCommand& command, const std::map<std::string, std::string>& variables) {
    std::vector<std::string> args;
    for (const CMakeArgument& argument : command.arguments) {
        std::string text;
        auto last = argument.text.cbegin();
        // Copies the text between references and puts the values in their place: with NAME set to
        // b, src/${NAME}.cpp becomes src/b.cpp. Inserted values are not scanned again.
        for (std::sregex_iterator it(argument.text.begin(), argument.text.end(), kReference), end; it != end; ++it) {
            const std::smatch& reference = *it;
            const auto value = variables.find(reference[1].str());
            text.append(last, reference[0].first).append(value != variables.end() ? value->second : reference.str());
            last = reference[0].second;
        }
        text.append(last, argument.text.cend());
        // The split comes after the replacement, so an unquoted variable holding A.cpp;B.cpp
        // becomes two arguments and an empty one vanishes. A quoted argument stays one, even when
        // empty.
        if (argument.quoted) {
            args.push_back(text);
        } else {
            for (std::string& item : SplitList(text)) args.push_back(std::move(item));
        }
    }
    return args;
}

// An unknown variable in a target's name, sources, links or include folders would silently drop
// part of the graph, so it stops the check instead.
std::vector<std::string> RequireResolved(const CMakeCommand& command, std::vector<std::string> args) {
    std::smatch reference;
    for (const std::string& arg : args)
        if (std::regex_search(arg, reference, kReference))
            throw std::runtime_error(command.where + ": cannot resolve " + reference.str() + " in " + command.name);
    return args;
}

// cmake_parse_arguments, both the PARSE_ARGV form and the one given the values.
void ParseArguments(const std::vector<std::string>& args, std::map<std::string, std::string>& variables,
                    const std::string& where) {
    // PARSE_ARGV is followed by the number of leading arguments to skip, which puts the prefix at
    // index 2 instead of 0.
    const bool fromArgv = args.size() >= 2 && args[0] == "PARSE_ARGV";
    const size_t first = fromArgv ? 2 : 0;
    // An empty keyword list counts here when it is quoted, since Expand drops empty unquoted
    // items.
    if (args.size() < first + 4)
        throw std::runtime_error(where + ": cmake_parse_arguments needs a prefix and three keyword lists");
    std::vector<std::string> values;
    if (fromArgv) {
        std::vector<std::string> argv = SplitList(variables["ARGV"]);
        // With ARGV t_b;BTest.cpp;LINKS;pp_b and a count of 1, the values start at BTest.cpp. A
        // count past the end is capped and gives no values.
        values.assign(argv.begin() + std::min(argv.size(), std::stoul(args[1])), argv.end());
    } else {
        values.assign(args.begin() + first + 4, args.end());
    }
    const std::string prefix = args[first] + "_";
    const std::vector<std::string> options = SplitList(args[first + 1]);
    const std::vector<std::string> single = SplitList(args[first + 2]);
    const std::vector<std::string> multi = SplitList(args[first + 3]);
    auto in = [](const std::vector<std::string>& list, const std::string& word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    // Declared keywords are set even if the call lacks them, so references to them resolve and a
    // value copied from the caller does not show through.
    for (const std::string& option : options) variables[prefix + option] = "FALSE";
    for (const std::string& keyword : single) variables[prefix + keyword] = "";
    for (const std::string& keyword : multi) variables[prefix + keyword] = "";
    std::string unparsed;
    // The list that plain values go to. For BTest.cpp LINKS pp_b, the first goes to unparsed, then
    // LINKS turns the pointer to its own variable, which gets pp_b. The pointer stays valid while
    // other names are added, because a map does not move its elements.
    std::string* collecting = &unparsed;
    for (size_t i = 0; i < values.size(); ++i) {
        if (in(options, values[i])) {
            variables[prefix + values[i]] = "TRUE";
            collecting = &unparsed;
        } else if (in(single, values[i])) {
            // Takes the next value whatever it is; the extra step of i keeps that value from being
            // read again as a keyword or a plain one.
            variables[prefix + values[i]] = i + 1 < values.size() ? values[i + 1] : "";
            ++i;
            collecting = &unparsed;
        } else if (in(multi, values[i])) {
            collecting = &variables[prefix + values[i]];
        } else {
            Append(*collecting, values[i]);
        }
    }
    variables[prefix + "UNPARSED_ARGUMENTS"] = unparsed;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    // Without this an unreadable file would look like one with no commands.
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

CMakeReader::CMakeReader(fs::path root) : root_(fs::absolute(root).lexically_normal()) {}

BuildTree CMakeReader::Read() {
    if (!fs::is_directory(root_ / "src")) throw std::runtime_error("no src/ folder under " + root_.string());
    // The order matters: functions and targets declared under src are known when the later folders
    // are read. Folders missing here are passed over, unlike src.
    for (const char* top : {"src", "tests", "bench", "fuzz"})
        if (fs::is_directory(root_ / top)) ReadFolder(root_ / top);
    // Moves the tree out, so a reader is good for one Read.
    return std::move(tree_);
}

void CMakeReader::ReadFolder(const fs::path& dir) {
    const fs::path file = dir / "CMakeLists.txt";
    // A folder without a CMakeLists is still walked, as its subfolders may have one.
    if (fs::exists(file)) {
        Variables variables = {{"CMAKE_SOURCE_DIR", root_.string()},
                               {"PROJECT_SOURCE_DIR", root_.string()},
                               {"CMAKE_CURRENT_SOURCE_DIR", dir.string()}};
        // Runs before the subfolders are read, so they can call functions defined here, though
        // they do not get its variables. The text is a temporary that lives until Commands has
        // returned, as the parser's view needs. The relative path gives messages such as
        // src/b/CMakeLists.txt:2.
        Run(CMakeParser(ReadText(file), file.lexically_relative(root_).generic_string()).Commands(), dir, variables);
    }
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_directory()) subfolders.push_back(entry.path());
    // directory_iterator promises no order; sorting keeps declarations, and the first error met,
    // the same from run to run.
    std::sort(subfolders.begin(), subfolders.end());
    for (const fs::path& subfolder : subfolders) ReadFolder(subfolder);
}

void CMakeReader::Run(const std::vector<CMakeCommand>& commands, const fs::path& dir, Variables& variables) {
    for (size_t i = 0; i < commands.size(); ++i) {
        const CMakeCommand& command = commands[i];
        if (command.name == "function") {
            // Continues from the matching endfunction, so the body does not run where it is
            // defined.
            i = Define(commands, i);
        } else if (command.name == "add_library" || command.name == "add_executable") {
            Declare(RequireResolved(command, Expand(command, variables)), dir, command.where);
        } else if (command.name == "target_link_libraries" || command.name == "target_sources" ||
                   command.name == "target_include_directories") {
            Amend(command.name, RequireResolved(command, Expand(command, variables)), dir, command.where);
        } else if (command.name == "cmake_parse_arguments") {
            ParseArguments(Expand(command, variables), variables, command.where);
        } else if (auto function = functions_.find(command.name); function != functions_.end()) {
            // Unknown references are let through here; if the body uses one in a target command,
            // it is refused there.
            Call(function->second, Expand(command, variables), dir, variables, command.where);
        }
    }
}

// Stores the body unexpanded, since its references depend on the arguments of a later call, and
// returns the index of the closing endfunction.
size_t CMakeReader::Define(const std::vector<CMakeCommand>& commands, size_t first) {
    const CMakeCommand& head = commands[first];
    if (head.arguments.empty()) throw std::runtime_error(head.where + ": function without a name");
    Function function;
    for (size_t i = 1; i < head.arguments.size(); ++i) function.params.push_back(head.arguments[i].text);
    // An inner function stays in the body together with its own endfunction, and is defined when
    // the outer one is called.
    int depth = 1;
    for (size_t i = first + 1; i < commands.size(); ++i) {
        if (commands[i].name == "function") ++depth;
        if (commands[i].name == "endfunction" && --depth == 0) {
            std::string name = head.arguments[0].text;
            // The parser gives command names in lower case, so Run would not find a name stored
            // with capitals.
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            functions_[name] = std::move(function);
            return i;
        }
        function.body.push_back(commands[i]);
    }
    throw std::runtime_error(head.where + ": function without endfunction");
}

// A function runs in its caller's folder, over a copy of the caller's variables.
void CMakeReader::Call(const Function& function, const std::vector<std::string>& args, const fs::path& dir,
                       const Variables& variables, const std::string& where) {
    if (args.size() < function.params.size()) throw std::runtime_error(where + ": function called with too few arguments");
    Variables local = variables;
    std::string argv;
    std::string argn;
    for (size_t i = 0; i < args.size(); ++i) {
        // For a function with the parameter name, called with t_b and BTest.cpp: name and ARGV0
        // are t_b, ARGV1 is BTest.cpp, ARGV holds both and ARGN holds BTest.cpp.
        if (i < function.params.size()) local[function.params[i]] = args[i];
        local["ARGV" + std::to_string(i)] = args[i];
        Append(argv, args[i]);
        if (i >= function.params.size()) Append(argn, args[i]);
    }
    // Set even when empty, so they replace the caller's lists and ${ARGN} expands to nothing
    // instead of staying unresolved.
    local["ARGV"] = argv;
    local["ARGN"] = argn;
    local["ARGC"] = std::to_string(args.size());
    Run(function.body, dir, local);
}

void CMakeReader::Declare(const std::vector<std::string>& args, const fs::path& dir, const std::string& where) {
    if (args.empty()) throw std::runtime_error(where + ": a target without a name");
    if (std::find(args.begin(), args.end(), "IMPORTED") != args.end() ||
        std::find(args.begin(), args.end(), "ALIAS") != args.end())
        return;  // not built from our files
    Target target{args[0], dir, {}, {}, {}};
    // Sources are taken from the folder of the CMakeLists being run, also inside a function. A
    // path that is already absolute, as one from ${CMAKE_SOURCE_DIR}, replaces dir in the join.
    for (size_t i = 1; i < args.size(); ++i)
        if (!IsKeyword(args[i]) && !IsGeneratorExpression(args[i])) target.sources.push_back((dir / args[i]).lexically_normal());
    tree_.Add(std::move(target), where);
}

void CMakeReader::Amend(const std::string& command, const std::vector<std::string>& args, const fs::path& dir,
                        const std::string& where) {
    if (args.empty()) throw std::runtime_error(where + ": " + command + " without a target");
    // Refers into the tree's vector, so no target may be added while it is in use.
    Target& target = tree_.Get(args[0], where);
    bool isPrivate = false;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A scope word holds for the arguments after it until the next one; those before the first
        // count as not private. The scope is kept for include folders, while links are stored
        // without it.
        if (arg == "PRIVATE" || arg == "PUBLIC" || arg == "INTERFACE") isPrivate = arg == "PRIVATE";
        if (IsKeyword(arg) || IsGeneratorExpression(arg)) continue;
        if (command == "target_link_libraries") {
            // Imported targets are left out, and a library linked twice is kept once.
            if (arg.find("::") == std::string::npos &&
                std::find(target.links.begin(), target.links.end(), arg) == target.links.end())
                target.links.push_back(arg);
        } else if (command == "target_sources") {
            target.sources.push_back((dir / arg).lexically_normal());
        } else {
            target.includeDirs.push_back({(dir / arg).lexically_normal(), isPrivate});
        }
    }
}

}  // namespace buildgraph
