/*
 * Exercises events, both those read from content and those put together in code. The fixture
 * builds a room whose probe has an onFire list covering the argument kinds, and tests invoke it
 * and read the calls back from the journal or from the state of the door. Entries are checked when
 * they are made: bad content gives a ContentError at build time, and a bad AddCall throws
 * std::invalid_argument. Targets destroyed later are handled when the event is invoked.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ContentFixture.h"
#include "platform/content/ContentError.h"

namespace contenttest {
namespace {

class EventTest : public ContentTest {
protected:
    // A probe whose onFire calls every kind of method, and a door to aim at.
    void SetUp() override {
        // Targets appear in three forms: a component's id, an object's id, and an object's id
        // followed by a component type. TakeDoor is given the id of an object, and the loader
        // picks the Door component on it.
        doc = Build(R"({"name": "Room", "children": [
            {"name": "Door", "id": "door", "components": [{"type": "Test.Door", "id": "hinge"}]},
            {"name": "Other", "id": "other", "components": [{"type": "Test.Probe"}]},
            {"name": "Caller", "components": [{"type": "Test.Probe", "id": "caller", "onFire": [
                {"target": "@caller", "method": "Ping"},
                {"target": "@other/Test.Probe", "method": "TakeBool", "arg": true},
                {"target": "@caller", "method": "TakeInt", "arg": 3},
                {"target": "@caller", "method": "TakeFloat", "arg": 0.5},
                {"target": "@caller", "method": "TakeString", "arg": "hi"},
                {"target": "@caller", "method": "TakeObject", "arg": "@door"},
                {"target": "@caller", "method": "TakeDoor", "arg": "@door"},
                {"target": "@hinge", "method": "SetEnabled", "arg": false},
                {"target": "@door", "method": "SetActive", "arg": false}]}]}]})");
        caller = doc.root->FindChild("Caller")->GetComponent<Probe>();
        door = doc.root->FindChild("Door");
    }
    ContentDocument doc;
    // Both pointers lead into the tree of doc and are set anew in SetUp for each test.
    Probe* caller = nullptr;
    SceneObject* door = nullptr;
};

// Nine entries give seven journal lines. The last two, SetEnabled and SetActive, are checked
// through the door's state.
TEST_F(EventTest, EntriesRunInOrderWithTheirArguments) {
    caller->onFire.Invoke();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Caller.Ping()", "Other.TakeBool(true)", "Caller.TakeInt(3)",
                                                       "Caller.TakeFloat(0.5)", "Caller.TakeString(hi)", "Caller.TakeObject(Door)",
                                                       "Caller.TakeDoor(Door)"}));
    EXPECT_FALSE(door->GetComponent<Door>()->enabled()) << "a base type's method on a derived target";
    EXPECT_FALSE(door->activeSelf());
}

// An entry whose target is gone is skipped, which drops the lines for Other and the two calls on
// the door. An entry whose argument is gone still runs and receives null. There is no step between
// Destroy and Invoke, so destroyed objects count as gone at once.
TEST_F(EventTest, TargetsThatNoLongerExistAreSkippedAndReferenceArgumentsReadNull) {
    Destroy(doc.root->FindChild("Other"));
    Destroy(*door);
    caller->onFire.Invoke();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Caller.Ping()", "Caller.TakeInt(3)", "Caller.TakeFloat(0.5)",
                                                       "Caller.TakeString(hi)", "Caller.TakeObject(null)", "Caller.TakeDoor(null)"}));
}

TEST_F(EventTest, ListenersFollowTheContentEntriesAndOnlyTheyAreRemoved) {
    // Invoking an event with no entries and no listeners does nothing.
    Event empty;
    empty.Invoke();
    std::vector<std::string> order;
    Event e;
    e.AddListener([&] { order.push_back("first"); });
    e.AddCall(*caller, "Ping");
    e.AddListener([&] { order.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Caller.Ping()"}));
    // Invoking again leaves order at two items but journals Ping once more, so the entry added
    // with AddCall survives.
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(order.size(), 2u);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Caller.Ping()"}));
}

TEST_F(EventTest, CodeMadeEntriesAreCheckedAgainstTheTargetsMethods) {
    Event e;
    EXPECT_THROW(e.AddCall(*caller, "Fly"), std::invalid_argument);
    // A float is not narrowed to fit an int parameter.
    EXPECT_THROW(e.AddCall(*caller, "TakeInt", 1.5f), std::invalid_argument);
    // Unlike the content loader, which finds the door on an object given by id, AddCall wants the
    // reference to be a Door already.
    EXPECT_THROW(e.AddCall(*caller, "TakeDoor", Ref<Object>(door)), std::invalid_argument) << "an object is not a door";
    e.AddCall(*caller, "TakeDoor", Ref<Object>(door->GetComponent<Door>()));
    e.AddCall(*door, "SetActive", false);
    // The three refused calls left no entry behind.
    EXPECT_EQ(e.calls().size(), 2u);
}

// The entry is the JSON text of a single onFire item, and field is where the error must point.
struct BadEntry {
    const char* entry;
    const char* field;
    const char* message;
};

// A wrong key or value is reported at that key, such as onFire[0].arg. Something left out has no
// place of its own, so a missing target or argument is reported at onFire[0].
TEST_F(EventTest, BadEntriesNameTheEntryAndWhatIsWrong) {
    const BadEntry cases[] = {
        {R"({"target": "@door", "method": "Open"})", "Test.Probe.onFire[0].method", "SceneObject has no event method \"Open\""},
        {R"({"target": "@door/Test.Door", "method": "SetEnabled"})", "Test.Probe.onFire[0]", "SetEnabled takes a bool argument \"arg\""},
        {R"({"target": "@p", "method": "Ping", "arg": 1})", "Test.Probe.onFire[0].arg", "Ping takes no argument"},
        {R"({"target": "@p", "method": "TakeInt", "arg": "3"})", "Test.Probe.onFire[0].arg", "expected an integer, got \"3\""},
        {R"({"target": "@p", "method": "TakeDoor", "arg": "@p"})", "Test.Probe.onFire[0].arg", "\"@p\" is a Test.Probe, not a Test.Door"},
        {R"({"target": "@nobody", "method": "Ping"})", "Test.Probe.onFire[0].target", "no object or component in this file has the id \"nobody\""},
        {R"({"method": "Ping"})", "Test.Probe.onFire[0]", "an entry needs a target"},
        {R"({"target": "@p", "method": "Ping", "when": 1})", "Test.Probe.onFire[0].when", "unknown key; an entry has target, method and arg"},
    };
    for (const auto& c : cases) {
        // The entry is spliced in as the sole item of the list, hence index 0 in the expected
        // fields. The ids door and p are the ones the entries can refer to.
        std::string text = std::string(R"({"name": "Room", "children": [{"name": "Door", "id": "door", "components": [{"type": "Test.Door"}]},
            {"name": "P", "components": [{"type": "Test.Probe", "id": "p", "onFire": [)") + c.entry + "]}]}]}";
        try {
            Build(text);
            ADD_FAILURE() << c.entry << " was accepted";
        } catch (const ContentError& e) {
            // The path is that of the object holding the event, even when the fault concerns a
            // target elsewhere, such as the method missing on the door.
            EXPECT_EQ(e.objectPath(), "Room/P") << c.entry;
            EXPECT_EQ(e.field(), c.field) << c.entry;
            EXPECT_EQ(e.message(), c.message) << c.entry;
        }
    }
}

}  // namespace
}  // namespace contenttest
