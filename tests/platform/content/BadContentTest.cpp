/*
 * Feeds broken content to the loader and checks that each mistake comes back as one ContentError
 * naming the file, object path, field and message. The parameterised test runs over a table of
 * files under data/bad and also checks that a failed load leaves no live handles, scene roots,
 * stored templates or lifecycle calls. The remaining tests build their own input: names too long
 * for the file system, and a ContentChecker run over folders, files and a missing path. The
 * fixture's runtime, content system and journal are shared by the steps of a test.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/ContentChecker.h"
#include "platform/content/ContentError.h"
#include "TempDir.h"

#include <filesystem>
#include <fstream>
#include <optional>

namespace contenttest {
namespace {

// The file loaded and the file blamed are separate fields because an error can lie in a template
// that the loaded file names: uses_self.json fails inside bad/self.json.
struct BadFile {
    const char* file;       // under data/bad/
    const char* errorFile;  // the file the error is in
    const char* objectPath;
    const char* field;
    const char* message;
};

// Object path and field are empty where the text itself can't be read, because no object has been
// reached yet. 1e309 already fails in the parser, while 1e+39 parses and fails later against the
// float field, so that error can name the object and field. Loading loop_a pulls in template
// loop_b, which pulls in loop_a as a template, which names loop_b again; hence the error is in
// loop_a while the printed chain starts at loop_b.
const BadFile kBadFiles[] = {
    {"unknown_type.json", "bad/unknown_type.json", "Room/Lamp", "components[1].type", "unknown component type \"Test.Lamp\""},
    {"unknown_field.json", "bad/unknown_field.json", "Room/Door", "Test.Door.colour", "unknown field"},
    {"wrong_type.json", "bad/wrong_type.json", "Room/Door", "Test.Door.angle", "expected a number, got \"wide\""},
    {"wrong_nested_type.json", "bad/wrong_nested_type.json", "Room", "Test.Gadget.pairs[1].spring.damping",
     "expected a number, got \"soft\""},
    {"wrong_object_key.json", "bad/wrong_object_key.json", "Room/Door", "position", "expected [x, y] or [x, y, z], got \"left\""},
    {"dangling_id.json", "bad/dangling_id.json", "Room/Probe", "Test.Probe.buddy",
     "no object or component in this file has the id \"nobody\""},
    {"unknown_method.json", "bad/unknown_method.json", "Room/Probe", "Test.Probe.onFire[0].method",
     "Test.Door has no event method \"Fly\""},
    {"self.json", "bad/self.json", "Self", "children[0].template", "template bad/self contains itself: bad/self -> bad/self"},
    {"uses_self.json", "bad/self.json", "Self", "children[0].template", "template bad/self contains itself: bad/self -> bad/self"},
    {"loop_a.json", "bad/loop_a.json", "LoopA", "children[0].template",
     "template bad/loop_b contains itself: bad/loop_b -> bad/loop_a -> bad/loop_b"},
    {"missing_asset.json", "bad/missing_asset.json", "Room/Thing", "Test.Gadget.note", "missing TextAsset file notes/absent.txt"},
    {"missing_template.json", "bad/missing_template.json", "Room", "children[0].template",
     "missing template file prefabs/absent.json"},
    {"malformed.json", "bad/malformed.json", "", "",
     "malformed JSON at line 4, column 21: syntax error while parsing object key - unexpected '}'; expected string literal"},
    {"number_overflow.json", "bad/number_overflow.json", "", "",
     "number out of range at line 2, column 15: number overflow parsing '1e309'"},
    {"float_overflow.json", "bad/float_overflow.json", "Room/Door", "Test.Door.angle",
     "1e+39 is out of range for a number (largest 3.4e38)"},
    {"zero_box.json", "bad/zero_box.json", "Room/Box", "BoxCollider2D.size",
     "size of engine::BoxCollider2D on Room/Box must be > 0 in x and y, not (0.000000, 1.000000)"},
};

class BadContentTest : public ContentTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadContentTest, GivesOneClearErrorAndBuildsNothing) {
    const BadFile& bad = GetParam();
    // Both counts are taken before the load and serve as the baseline for the checks after the
    // catch.
    size_t handles = HandleTable::LiveCount();
    size_t roots = runtime.activeScene().roots().size();
    try {
        Load(std::string("bad/") + bad.file);
        // FAIL returns from the test, so the checks below the catch run only after a ContentError.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), bad.errorFile);
        EXPECT_EQ(e.objectPath(), bad.objectPath);
        EXPECT_EQ(e.field(), bad.field);
        EXPECT_EQ(e.message(), bad.message);
        std::string printed = std::string(bad.errorFile) + ": ";
        for (const char* part : {bad.objectPath, bad.field})
            if (*part) printed += std::string(part) + ": ";
        EXPECT_EQ(std::string(e.what()), printed + bad.message);
    }
    EXPECT_EQ(HandleTable::LiveCount(), handles) << "every object built for the file is gone";
    EXPECT_EQ(runtime.activeScene().roots().size(), roots);
    // Templates that were being loaded when the error struck must not stay in the store, or a
    // later load would find a half-built one.
    EXPECT_EQ(content.templates().size(), 0u);
    // The journal is read after a step, so a lifecycle call made during that frame would show up
    // too.
    runtime.Step();
    EXPECT_TRUE(TakeJournal().empty()) << "no lifecycle call for a bad file";
}

INSTANTIATE_TEST_SUITE_P(Files, BadContentTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             // GoogleTest wants letters and digits in parameter names, so the
                             // extension and underscores go: "unknown_type.json" becomes
                             // "unknowntype". Two files that differ only in underscores would
                             // clash.
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

TEST_F(ContentTest, APathTooLongForTheFileSystemIsAMissingFile) {
    const std::string name(300, 'a');  // above the file system's 255 bytes a name
    // Each pair holds a file text and its expected message. One goes through an asset path and the
    // other through a template path, and both must end as an ordinary missing file rather than a
    // file system exception.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"name": "Room", "components": [{"type": "Test.Gadget", "note": "notes/)" + name + R"(.txt"}]})",
         "missing TextAsset file notes/" + name + ".txt"},
        {R"({"name": "Room", "children": [{"template": "prefabs/)" + name + R"("}]})",
         "missing template file prefabs/" + name + ".json"}};
    for (const auto& [text, message] : cases) {
        try {
            Build(text);
            // ADD_FAILURE doesn't return, so the second case still runs when the first one loads
            // by mistake.
            ADD_FAILURE() << "loaded";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
}

// Four paths give three lines. The folder walk finds the broken scene, self.json and
// uses_self.json lead to the same error in bad/self.json, which is listed once, and the path that
// doesn't exist gets a line of its own.
TEST_F(ContentTest, TheCheckerReportsEachBadFileOnceAndSkipsOtherFormats) {
    ContentChecker checker(content);
    std::vector<std::filesystem::path> paths{kData, kData / "bad/self.json", kData / "bad/uses_self.json", kData / "nowhere"};
    std::vector<std::string> lines;
    for (const ContentError& e : checker.Check(paths)) lines.push_back(e.what());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "scenes/2.json: Broken: children[0].template: missing template file prefabs/absent.json",
                         "bad/self.json: Self: children[0].template: template bad/self contains itself: bad/self -> bad/self",
                         "nowhere: no such file or folder"}));
    auto files = checker.FilesUnder(kData);
    EXPECT_EQ(files.size(), 6u) << "scenes and prefabs only; files/, bad/ and notes/ are not object-tree folders";
}

// Both folders hold the same file and the rule objects to whatever root it is given, so a single
// error shows that it ran for levels and not for scenes.
TEST_F(ContentTest, AFolderRuleAnswersOnlyForTheFilesOfItsFolder) {
    testsupport::TempDir dir;
    for (const char* folder : {"levels", "scenes"}) {
        std::filesystem::create_directories(dir.path() / folder);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the checker reads it.
        std::ofstream(dir.path() / folder / "one.json") << R"({"name": "Root"})";
    }
    ContentChecker checker(content);
    // The rule receives the file name without folder or extension, "one" for levels/one.json, and
    // the string it returns becomes the error's message.
    checker.AddFolderRule("levels", [](const std::string& name, SceneObject& root) -> std::optional<std::string> {
        return root.name() + " of " + name + " breaks the level rule";
    });
    const std::vector<ContentError> errors = checker.Check({dir.path() / "levels/one.json", dir.path() / "scenes/one.json"});
    // A fatal check, because front() on an empty vector is undefined.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front().message(), "Root of one breaks the level rule");
}

}  // namespace
}  // namespace contenttest
