/*
 * Tests the build graph check on small source trees written to temporary folders, then on the
 * repository itself. A tree case gives files laid over a shared base and the exact problems
 * expected. Separate tests cover build files that the reader must refuse, judged by the
 * exception's message, and the real tree under PP_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "BuildGraphCheck.h"
#include "TempDir.h"

namespace buildgraph {
namespace {

namespace fs = std::filesystem;

using Files = std::vector<std::pair<std::string, std::string>>;  // path under the root, content

// Gives one include line per header, in the order given. In a source made from this alone, a
// header's position is therefore its line number, which the expected messages rely on: the second
// header of C.cpp is reported at src/c/C.cpp:2.
std::string Includes(std::initializer_list<const char*> headers) {
    std::string text;
    for (const char* header : headers) text += std::string("#include \"") + header + "\"\n";
    return text;
}

std::string Lines(const std::vector<std::string>& problems) {
    std::string text;
    for (const std::string& problem : problems) text += problem + "\n";
    return text;
}

// pp_a, whose subfolder sub/ has no CMakeLists, and a test-program helper in the style of
// tests/CMakeLists.txt; each case adds or replaces files.
const Files kBase = {
    {"src/a/CMakeLists.txt", "add_library(pp_a STATIC A.cpp)\n"},
    {"src/a/A.h", ""},
    {"src/a/A.cpp", Includes({"a/A.h"})},
    {"src/a/sub/Deep.h", ""},
    {"tests/CMakeLists.txt",
     "function(add_test_program name)\n"
     "  cmake_parse_arguments(PARSE_ARGV 1 ARG \"\" \"LINKS\" \"\")\n"
     "  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})\n"
     "  target_link_libraries(${name} PRIVATE ${ARG_LINKS} GTest::gtest)\n"
     "endfunction()\n"},
};

// Writes the base first and the case's files after it, so a case replaces a base file by naming
// the same path: opening the stream truncates what was there. Returning the root lets the call
// stand inside CheckBuildGraph's argument.
fs::path WriteTree(const fs::path& root, const Files& files) {
    for (const Files* layer : {&kBase, &files}) {
        for (const auto& [path, content] : *layer) {
            fs::create_directories((root / path).parent_path());
            std::ofstream(root / path) << content;
        }
    }
    return root;
}

struct TreeCase {
    const char* name;
    Files files;
    std::vector<std::string> problems;
};

void PrintTo(const TreeCase& treeCase, std::ostream* out) { *out << treeCase.name; }  // not its bytes, in ctest's list

const TreeCase kTreeCases[] = {
    {"CleanTreePasses",
     {{"src/b/CMakeLists.txt",
       "add_library(pp_b STATIC\n  B.cpp  # (the only source)\n)\n"
       "target_link_libraries(pp_b PUBLIC pp_a SDL2::SDL2 $<$<CONFIG:Debug>:pp_debug>)\n"
       // A variable defined outside the tree, passed where no link or source depends on it.
       "function(pp_precompile target)\n  target_precompile_headers(${target} PRIVATE ${ARGN})\nendfunction()\n"
       "pp_precompile(pp_b ${PP_STD_HEADERS})\n"},
      {"src/b/B.h", Includes({"a/sub/Deep.h"})},
      {"src/b/B.cpp", Includes({"b/B.h"}) + "#include <vector>\n"},
      // A test may link what it does not include (pp_a, for symbols); the helper's links count.
      {"tests/b/CMakeLists.txt", "add_test_program(t_b LINKS pp_b BTest.cpp)\ntarget_link_libraries(t_b PRIVATE pp_a)\n"},
      {"tests/b/Rig.h", ""},
      {"tests/b/BTest.cpp", Includes({"b/B.h", "Rig.h"})}},
     {}},
    {"IncludeWithoutDirectLinkIsReported",  // pp_c reaches pp_a through pp_b only
     {{"src/b/CMakeLists.txt", "add_library(pp_b STATIC B.cpp)\ntarget_link_libraries(pp_b PUBLIC pp_a)\n"},
      {"src/b/B.h", Includes({"a/A.h"})},
      {"src/b/B.cpp", Includes({"b/B.h"})},
      {"src/c/CMakeLists.txt", "add_library(pp_c STATIC C.cpp)\ntarget_link_libraries(pp_c PUBLIC pp_b)\n"},
      {"src/c/C.h", ""},
      {"src/c/C.cpp", Includes({"b/B.h", "a/sub/Deep.h", "a/A.h"})},
      {"tests/c/CMakeLists.txt", "add_test_program(t_c LINKS pp_c CTest.cpp)\n"},
      {"tests/c/CTest.cpp", Includes({"c/C.h", "../../src/b/B.h"})}},
     {"pp_c includes headers of pp_a without linking it (first src/c/C.cpp:2 \"a/sub/Deep.h\", 2 in all)",
      "t_c includes headers of pp_b without linking it (first tests/c/CTest.cpp:2 \"../../src/b/B.h\", 1 in all)"}},
    {"LinkWithoutIncludeIsReported",
     {{"src/b/CMakeLists.txt", "add_library(pp_b STATIC B.cpp)\ntarget_link_libraries(pp_b PRIVATE pp_a)\n"},
      {"src/b/B.cpp", ""}},
     {"pp_b links pp_a but includes none of its headers"}},
    {"LinkCycleIsReported",
     {{"src/a/CMakeLists.txt", "add_library(pp_a STATIC A.cpp)\ntarget_link_libraries(pp_a INTERFACE pp_b)\n"},
      {"src/a/A.cpp", Includes({"b/B.h"})},
      {"src/b/CMakeLists.txt", "add_library(pp_b STATIC B.cpp)\ntarget_link_libraries(pp_b PUBLIC pp_a)\n"},
      {"src/b/B.h", ""},
      {"src/b/B.cpp", Includes({"a/A.h"})}},
     {"link cycle: pp_a -> pp_b -> pp_a"}},
};

class BuildGraphTree : public testing::TestWithParam<TreeCase> {};

TEST_P(BuildGraphTree, ReportsExactlyItsProblems) {
    testsupport::TempDir dir;
    // Whole vectors are compared, so the order and the exact text of the problems count, and an
    // extra problem fails the case too.
    EXPECT_EQ(CheckBuildGraph(WriteTree(dir.path(), GetParam().files)), GetParam().problems);
}

// gtest needs these names to be unique and made of letters, digits or underscores, so the names of
// the cases must be as well.
INSTANTIATE_TEST_SUITE_P(Trees, BuildGraphTree, testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// What the reader cannot follow stops the check with its place, instead of dropping a link.
TEST(BuildGraphReader, RefusesWhatItCannotFollowNamingThePlace) {
    const std::pair<const char*, const char*> broken[] = {
        {"add_library(pp_b STATIC B.cpp)\ntarget_link_libraries(pp_x PRIVATE pp_a)\n",
         "src/b/CMakeLists.txt:2: pp_x is not declared by any CMakeLists read before"},
        {"add_library(pp_b STATIC ${B_SOURCES})\n", "src/b/CMakeLists.txt:1: cannot resolve ${B_SOURCES} in add_library"},
        {"add_library(pp_b STATIC\n  B.cpp\n", "src/b/CMakeLists.txt:1: unclosed ( of add_library"},
    };
    for (const auto& [cmake, message] : broken) {
        testsupport::TempDir dir;
        try {
            CheckBuildGraph(WriteTree(dir.path(), {{"src/b/CMakeLists.txt", cmake}}));
            // Reached when nothing was thrown; the failure is recorded without leaving the loop,
            // so the remaining texts are still tried.
            ADD_FAILURE() << "accepted " << cmake;
        } catch (const std::runtime_error& error) {
            // The message can be compared whole because its path is relative to the root and so
            // does not depend on the temporary folder.
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

TEST(BuildGraphRepository, EveryTargetLinksWhatItIncludesAndNoLinkCycles) {
    // A CMakeLists in the repository that the reader cannot follow fails this test by its
    // exception, before the list is looked at.
    const std::vector<std::string> problems = CheckBuildGraph(PP_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

}  // namespace
}  // namespace buildgraph
