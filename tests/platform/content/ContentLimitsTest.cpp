/*
 * Checks the loader's limits on JSON nesting, object depth, and the number of objects, components
 * and colliders. Table cases generate text just past a limit, or far past it, and expect a
 * ContentError with an exact position and no objects left over. A second test loads files that sit
 * exactly on the limits, so the two together fix the boundary from both sides. The last test
 * writes a long chain of templates to disk and expects the loader to stop partway down.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ContentFixture.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLimits.h"
#include "TempDir.h"

namespace contenttest {
namespace {

std::string Repeat(const std::string& part, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += part;
    return text;
}

// A root with `count` entries in one list: `{"name": "R", "KEY": [ENTRY, ENTRY, ...]}`.
std::string RootWithList(const char* key, const std::string& entry, size_t count) {
    // The comma goes before each entry except the first, so a count of 0 gives a valid empty list.
    std::string list;
    for (size_t i = 0; i < count; ++i) list += (i ? "," : "") + entry;
    return std::string(R"({"name": "R", ")") + key + "\": [" + list + "]}";
}

// Objects nested `depth` deep, each named C under the root R.
std::string NestedChildren(size_t depth) {
    // Gives depth + 1 objects, since the innermost one comes on top of the wrappers: a depth of 2
    // nests three C objects.
    return Repeat(R"({"name": "C", "children": [)", depth) + R"({"name": "C"})" + Repeat("]}", depth);
}

// The root counts as depth 1, so PathOfDepth(3) is "R/C/C". The depth must be at least 1; 0 would
// wrap around to a huge repeat count.
std::string PathOfDepth(int depth) { return "R" + Repeat("/C", static_cast<size_t>(depth - 1)); }

// The text is a function, so a large input is built when its case runs and not when the program
// starts.
struct LimitCase {
    const char* name;
    std::function<std::string()> text;
    std::string objectPath, field, message;
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }  // not the text, which may be huge

// Arrays and objects count alike, and the column is that of the 129th opening bracket. In
// JsonArraysTooDeep the object is level 1 and 26 characters precede the arrays, so the 128th array
// bracket is at 26 + 128 = 154. In the children case each object opens two levels in 27
// characters; 64 of them use up 128 levels and 1728 columns, which puts the error at 1729.
const std::string kTooDeep = "more than 128 arrays and objects inside one another";

// The root counts too: with 10000 children, children[9999] is object 10001. A kettle copy brings
// two objects, so 4999 copies and the root make 9999, and the copy at index 4999 passes 10000.
// Components and colliders have no such extra one, so the failing index equals the limit. The
// object depth case stays below 128 JSON levels, otherwise the parser would refuse it first.
const LimitCase kLimitCases[] = {
    {"JsonArraysTooDeep", [] { return R"({"name": "R", "position": )" + Repeat("[", 200); }, "", "",
     "nested too deep at line 1, column 154: " + kTooDeep},
    {"HundredThousandArraysBeforeAKey", [] { return Repeat("[", 100000) + R"("key": 1)"; }, "", "",
     "nested too deep at line 1, column 129: " + kTooDeep},
    {"ChildrenThreeThousandDeep", [] { return R"({"name": "R", "children": [)" + NestedChildren(3000) + "]}"; }, "", "",
     "nested too deep at line 1, column 1729: " + kTooDeep},
    {"ObjectsTooDeep", [] { return R"({"name": "R", "children": [)" + NestedChildren(ContentLimits::kObjectDepth) + "]}"; },
     PathOfDepth(ContentLimits::kObjectDepth), "children[0]", "objects nested more than 40 deep, template copies included"},
    {"TooManyObjects", [] { return RootWithList("children", R"({"name": "C"})", ContentLimits::kObjects); }, "R",
     "children[9999]", "more than 10000 objects in one file, template copies included"},
    {"TooManyObjectsInTemplateCopies",
     [] { return RootWithList("children", R"({"template": "prefabs/kettle"})", ContentLimits::kObjects / 2); }, "R",
     "children[4999].template", "more than 10000 objects in one file, template copies included"},
    {"TooManyComponents",
     [] { return RootWithList("components", R"({"type": "Test.Door"})", ContentLimits::kComponents + 1); }, "R",
     "components[40000].type", "more than 40000 components in one file, template copies included"},
    {"TooManyColliders",
     [] { return RootWithList("components", R"({"type": "CircleCollider2D"})", ContentLimits::kColliders + 1); }, "R",
     "components[1000].type", "more than 1000 colliders in one file, template copies included"},
};

class ContentLimitTest : public ContentTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ContentLimitTest, IsAContentErrorAndBuildsNothing) {
    const LimitCase& limit = GetParam();
    content.templates().Load("prefabs/kettle");  // stays in the store, whether or not a case copies it
    // Counted after the kettle is loaded, so the stored template is part of the baseline and
    // doesn't look like a leftover.
    const size_t handles = HandleTable::LiveCount();
    try {
        Build(limit.text());
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "test.json");
        EXPECT_EQ(e.objectPath(), limit.objectPath);
        EXPECT_EQ(e.field(), limit.field);
        EXPECT_EQ(e.message(), limit.message);
    }
    runtime.Step();
    EXPECT_EQ(HandleTable::LiveCount(), handles) << "every object built for the file is gone";
}

INSTANTIATE_TEST_SUITE_P(Limits, ContentLimitTest, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With the root included, kObjects - 1 children reach the object limit exactly. NestedChildren(38)
// gives 39 nested objects, and the root makes 40.
TEST_F(ContentTest, AFileAtEveryLimitLoads) {
    for (const std::string& text :
         {RootWithList("children", R"({"name": "C"})", ContentLimits::kObjects - 1),
          RootWithList("components", R"({"type": "CircleCollider2D"})", ContentLimits::kColliders),
          R"({"name": "R", "children": [)" + NestedChildren(ContentLimits::kObjectDepth - 2) + "]}"}) {
        ContentDocument document = Build(text);
        // Clears each tree away before the next text is built.
        runtime.DestroyImmediate(*document.root);
    }
}

// Uses its own runtime rather than the fixture's, because template paths resolve against the
// content root and the chain lives in a temporary folder.
TEST(ContentLimitTemplates, AChainOfTemplatesDeeperThanObjectsMayNestIsRefusedBeforeItIsLoaded) {
    testsupport::TempDir dir;
    std::filesystem::create_directories(dir.path() / "prefabs");
    const int chain = ContentLimits::kObjectDepth + 5;  // t0 holds t1, which holds t2, ...
    for (int i = 0; i < chain; ++i)
        std::ofstream(dir.path() / "prefabs" / ("t" + std::to_string(i) + ".json"))
            << R"({"name": "T", "children": [{"template": "prefabs/t)" << i + 1 << R"("}]})";
    // Ends the chain with a real file, so a loader without the depth limit would succeed instead
    // of failing on a missing template.
    std::ofstream(dir.path() / "prefabs" / ("t" + std::to_string(chain) + ".json")) << R"({"name": "End"})";
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());
    try {
        content.LoadDocument(dir.path() / "prefabs/t0.json");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // t0 is loaded as the document, so t1 to t40 are the 40 nested templates and the request
        // for t41 inside t40 is the one refused.
        EXPECT_EQ(e.file(), "prefabs/t40.json");
        EXPECT_EQ(e.field(), "children[0].template");
        EXPECT_EQ(e.message(), "templates inside templates more than 40 deep");
    }
}

}  // namespace
}  // namespace contenttest
