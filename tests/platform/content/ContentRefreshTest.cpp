// Reading changed content files again: which files a content file is built from, and a refresh
// that keeps what loads and puts the old templates and assets back when a load fails.
#include "platform/content/ContentRefresh.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include "TempDir.h"
#include "TestTypes.h"
#include "platform/content/ContentDependencies.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace contenttest {
namespace {

namespace fs = std::filesystem;

// Creates missing folders and replaces the old contents. The stream is a temporary that closes at
// the end of the statement, so a load on the next line sees the full text.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

const char* const kRoom = R"({"name": "Room", "components": [{"type": "Test.Gadget", "note": "notes/hello.txt"}],
  "children": [{"template": "prefabs/lamp", "name": "Lamp"}]})";

// The speed is the one thing that varies, so a test can tell from it which version of the file a
// lamp was built from.
std::string Lamp(float speed) { return R"({"name": "Lamp", "components": [{"type": "Test.Gadget", "speed": )" + std::to_string(speed) + "}]}"; }

class ContentRefreshTest : public ::testing::Test {
protected:
    ContentRefreshTest() {
        RegisterTestTypes();
        WriteFile(dir.path() / "levels/room.json", kRoom);
        WriteFile(dir.path() / "prefabs/lamp.json", Lamp(2));
        WriteFile(dir.path() / "notes/hello.txt", "hello");
        WriteFile(dir.path() / "notes/other.txt", "not named by the room");
    }

    // Goes through the template store, so repeated calls return the same object until a refresh
    // makes the store read the file again. The tests rely on this when they compare addresses.
    SceneObject& Room() { return *content.templates().Load("levels/room").root(); }
    static float LampSpeed(SceneObject& room) { return room.FindChild("Lamp")->GetComponent<Gadget>()->speed; }
    static std::string Note(SceneObject& room) { return room.GetComponent<Gadget>()->note->text; }

    // The order matters: content is initialised from both runtime and dir, and members are
    // destroyed in reverse, so the folder outlives the system that reads from it.
    testsupport::TempDir dir;
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, dir.path());
};

TEST_F(ContentRefreshTest, AFileIsBuiltFromTheTemplatesAndAssetsItNamesAndABrokenOneFromItselfOnly) {
    // The file itself is in the list, which comes in path order. other.txt exists in the same
    // folder but is not named by the room, so it is left out.
    EXPECT_EQ(ContentDependencies(dir.path(), "levels/room.json"),
              (std::vector<std::string>{"levels/room.json", "notes/hello.txt", "prefabs/lamp.json"}));
    // Text that breaks off can't tell which files it names, yet the call still returns the file
    // itself instead of throwing.
    WriteFile(dir.path() / "levels/room.json", "{\"name\": ");
    EXPECT_EQ(ContentDependencies(dir.path(), "levels/room.json"), std::vector<std::string>{"levels/room.json"});
}

TEST_F(ContentRefreshTest, AKeptRefreshReadsTheChangedTemplatesAndAssets) {
    SceneObject& before = Room();
    WriteFile(dir.path() / "prefabs/lamp.json", Lamp(3));
    WriteFile(dir.path() / "notes/hello.txt", "hello again");
    {
        // The refresh lasts for this block. Loads inside it read the listed files again, and its
        // end decides which version stays.
        ContentRefresh refresh(content, ContentDependencies(dir.path(), "levels/room.json"));
        SceneObject& after = Room();
        EXPECT_NE(&after, &before);
        EXPECT_FLOAT_EQ(LampSpeed(after), 3);
        EXPECT_EQ(Note(after), "hello again");
        // Without this call the end of the block would bring the old templates and assets back, as
        // the next test shows.
        refresh.Keep();
    }
    // Checked again after the block, when the refresh object is gone and the new versions must
    // still be in the store.
    EXPECT_FLOAT_EQ(LampSpeed(Room()), 3);
    EXPECT_FLOAT_EQ(content.templates().Load("prefabs/lamp").root()->GetComponent<Gadget>()->speed, 3);
    EXPECT_FLOAT_EQ(LampSpeed(before), 2);  // what was built from the old files stays as it was
}

TEST_F(ContentRefreshTest, AFailedLoadPutsTheOldTemplatesAndAssetsBack) {
    SceneObject& before = Room();
    SceneObject& lampBefore = *content.templates().Load("prefabs/lamp").root();
    WriteFile(dir.path() / "prefabs/lamp.json", Lamp(4));
    WriteFile(dir.path() / "notes/hello.txt", "changed");
    WriteFile(dir.path() / "levels/room.json", R"({"name": "Room", "components": [{"type": "No.Such.Type"}],
      "children": [{"template": "prefabs/lamp", "name": "Lamp"}]})");
    {
        // The list is written out because the new room no longer names notes/hello.txt, so its
        // dependencies can't be read from the file.
        ContentRefresh refresh(content, {"levels/room.json", "notes/hello.txt", "prefabs/lamp.json"});
        // The lamp loads well before the room fails, which shows that the rollback also covers
        // templates that were read successfully.
        EXPECT_FLOAT_EQ(content.templates().Load("prefabs/lamp").root()->GetComponent<Gadget>()->speed, 4);
        EXPECT_ANY_THROW(Room());
    }
    // The same address proves that the old object came back. The file on disk is still the broken
    // one, so building it again would throw.
    EXPECT_EQ(&Room(), &before);
    EXPECT_EQ(content.templates().Load("prefabs/lamp").root(), &lampBefore);
    // The store returns assets without their static type, so the cast has to match the type asked
    // for in the call.
    auto note = std::static_pointer_cast<const TextAsset>(content.assets().Load(typeid(TextAsset), "notes/hello.txt"));
    EXPECT_EQ(note->text, "hello");
}

}  // namespace
}  // namespace contenttest
