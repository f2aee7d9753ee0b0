/*
 * Checks the type registry from three sides: what it records about a type, how it finds and
 * creates components, and how reflected fields turn JSON into values and back. The value tests
 * wrap one field in the text of a single-object document, build it, and then either write the
 * object out again or catch the error. Both tables use Test.Gadget, whose reflected fields cover
 * the supported kinds of value. The expected error texts are compared whole, so a change of
 * wording in the readers has to be matched here.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "platform/content/ContentError.h"
#include "platform/content/TypeRegistry.h"

namespace contenttest {
namespace {

using ReflectionTest = ContentTest;

TEST_F(ReflectionTest, RuntimeTypesAreRegisteredWithTheirFieldsAndMethods) {
    const TypeInfo* object = TypeRegistry::Find("SceneObject");
    ASSERT_NE(object, nullptr);
    EXPECT_FALSE(object->isComponent());
    EXPECT_EQ(object->FindMethod("SetActive")->argument(), ArgumentKind::Bool);
    for (const char* key : {"name", "layer", "active", "position", "rotation", "scale"}) EXPECT_NE(object->FindField(key), nullptr) << key;

    const TypeInfo* behaviour = TypeRegistry::Find("Behaviour");
    // Comparing addresses works because the registry hands out one TypeInfo per type, which is
    // also what base() points to.
    EXPECT_EQ(behaviour->base(), TypeRegistry::Find("Component"));
    EXPECT_NE(behaviour->FindField("enabled"), nullptr);
    EXPECT_EQ(behaviour->FindMethod("SetEnabled")->argument(), ArgumentKind::Bool);
    // Component serves only as a base: it can be looked up, but no object can be given a bare one.
    EXPECT_FALSE(TypeRegistry::Find("Component")->canCreate());
}

TEST_F(ReflectionTest, TypeTestsAndSearchesFindDerivedTypesThroughTheirBase) {
    const TypeInfo& door = *TypeRegistry::Find("Test.Door");
    const TypeInfo& sliding = *TypeRegistry::Find("Test.SlidingDoor");
    EXPECT_TRUE(sliding.IsA(door));
    EXPECT_TRUE(sliding.IsA(*TypeRegistry::Find("Behaviour")));
    EXPECT_FALSE(door.IsA(sliding));
    // The chain runs from the most basic type to the type itself, both ends included.
    EXPECT_EQ(sliding.Chain(), (std::vector<const TypeInfo*>{TypeRegistry::Find("Component"), TypeRegistry::Find("Behaviour"), &door, &sliding}));
    // SlidingDoor::Reflect names only travel, so the lookup has to go on to the base, and the
    // field still reports Door as its owner.
    EXPECT_EQ(&sliding.FindField("open")->owner(), &door);

    auto& o = runtime.CreateObject("o");
    // A behaviour that is no door comes first, so the searches below must skip it and not just
    // return the first component.
    o.AddComponent<Probe>();
    // AddTo returns a general component reference; the cast is valid because this TypeInfo was
    // registered for SlidingDoor.
    auto& first = static_cast<SlidingDoor&>(sliding.AddTo(o));
    auto& second = o.AddComponent<Door>();
    EXPECT_EQ(FindComponent(o, door), &first);
    // Derived and exact matches are both returned, in the order they were added to the object.
    EXPECT_EQ(FindComponents(o, door), (std::vector<Component*>{&first, &second}));
    EXPECT_EQ(TypeRegistry::Of(first), &sliding);
    EXPECT_EQ(TypeRegistry::Of(o), TypeRegistry::Find("SceneObject"));
}

TEST_F(ReflectionTest, ComponentsMadeByTheRegistryGetTheirLifecycleAndFrameHooks) {
    auto& o = runtime.CreateObject("Made");
    // The component is created from its registered name alone, yet its Update must still be found
    // and called: two frames give two ticks, while Start appears once.
    auto& ticker = static_cast<Ticker&>(TypeRegistry::Find("Test.Ticker")->AddTo(o));
    TypeRegistry::Find("Test.Probe")->AddTo(o);
    runtime.RunFrames(2);
    EXPECT_EQ(ticker.ticks, 2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Made.Awake", "Made.OnEnable", "Made.Start"}));
}

// Each value is read into a Test.Gadget field and written back in canonical form.
struct GoodValue {
    const char* field;
    const char* json;
    const char* written;
};

TEST_F(ReflectionTest, EveryFieldTypeReadsAndWritesItsContentForms) {
    // Some forms change on the way through. A mask of 6 is bits 1 and 2, so it comes back as layer
    // 1, which is written by number, and the named layer 2. The enum number 5 comes back as its
    // name, curve keys are sorted by time, and hex colours get capital letters.
    const GoodValue cases[] = {
        {"flag", "false", "false"},
        {"count", "-4", "-4"},
        {"speed", "0.1", "0.1"},
        {"speed", "2.0", "2"},
        {"speed", "\"-Infinity\"", "\"-Infinity\""},
        {"label", "\"tea\"", "\"tea\""},
        {"size", "[0.5, 3]", "[0.5, 3]"},
        {"offset", "[1, 2]", "[1, 2]"},
        {"offset", "[1, 2, 0]", "[1, 2, 0]"},
        {"tint", "\"#ff8000\"", "\"#FF8000\""},
        {"tint", "\"#FF800080\"", "\"#FF800080\""},
        {"tint", "[1, 0.5, 0.25]", "[1, 0.5, 0.25]"},
        {"mask", "[\"Default\", 9]", "[\"Default\", 9]"},
        {"mask", "6", "[1, \"Ignore Raycast\"]"},
        {"mood", "\"Busy\"", "\"Busy\""},
        {"mood", "5", "\"Angry\""},
        {"spawn", "\"template:prefabs/lamp\"", "\"template:prefabs/lamp\""},
        {"note", "\"notes/hello.txt\"", "\"notes/hello.txt\""},
        {"curve", "[[1, 2], [0, 0, 1, 1]]", "[[0, 0, 1, 1], [1, 2]]"},
        {"pair", "{\"spring\": {\"damping\": 1}}", "{\"spring\": {\"damping\": 1}}"},
        {"pairs", "[{}, {\"spring\": {\"frequency\": 9}}]", "[{}, {\"spring\": {\"frequency\": 9}}]"},
        {"numbers", "[]", "[]"},
        {"words", "[\"a\", \"b\"]", "[\"a\", \"b\"]"},
        {"bits", "[true, false]", "[true, false]"},
    };
    for (const auto& c : cases) {
        // For count and -4 the text becomes {"name": "O", "components": [{"type": "Test.Gadget",
        // "count": -4}]}.
        ContentDocument doc = Build(std::string(R"({"name": "O", "components": [{"type": "Test.Gadget", ")") + c.field +
                                    "\": " + c.json + "}]}");
        Json written = content.Write(*doc.root);
        EXPECT_EQ(written["components"][0][c.field], Json::parse(c.written)) << c.field << " = " << c.json;
        // The two entries are the type and the field under test. Fields left at their defaults are
        // not written, so a new case needs a value that differs from the default; that is why
        // numbers is tried with an empty list.
        EXPECT_EQ(written["components"][0].size(), 2u) << c.field << ": only the changed field is written";
    }
}

struct BadValue {
    const char* field;
    const char* json;
    const char* errorField;
    const char* message;
};

TEST_F(ReflectionTest, ValuesOfTheWrongFormAreRejectedWithTheFieldAndTheValue) {
    // The limits show in the numbers: 3000000000 is above 2147483647, the largest 32-bit int, and
    // a mask has layers 0 to 31, so 32 is the first one out of range.
    const BadValue cases[] = {
        {"count", "1.5", "Test.Gadget.count", "expected an integer, got 1.5"},
        {"count", "3000000000", "Test.Gadget.count", "3000000000 does not fit an int"},
        {"flag", "1", "Test.Gadget.flag", "expected true or false, got 1"},
        {"speed", "\"fast\"", "Test.Gadget.speed", "expected a number, got \"fast\""},
        {"size", "[1]", "Test.Gadget.size", "expected [x, y], got [1]"},
        {"offset", "[1, \"a\"]", "Test.Gadget.offset[1]", "expected a number, got \"a\""},
        {"tint", "\"#12345\"", "Test.Gadget.tint", "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {"mask", "[\"Nowhere\"]", "Test.Gadget.mask[0]", "no layer is named \"Nowhere\""},
        {"mask", "[32]", "Test.Gadget.mask[0]", "layer 32 is not in 0..31"},
        {"mood", "\"Sad\"", "Test.Gadget.mood", "unknown value \"Sad\"; expected one of Calm, Busy, Angry"},
        {"mood", "3", "Test.Gadget.mood", "no value numbered 3; expected one of Calm, Busy, Angry"},
        {"target", "\"door\"", "Test.Gadget.target", "expected a reference (\"@id\" or \"template:path\"), got \"door\""},
        {"target", "\"@O/Test.Gadget\"", "Test.Gadget.target", "\"@O/Test.Gadget\" names a component; the field wants an object"},
        {"door", "\"@O\"", "Test.Gadget.door", "\"@O\": O has no Test.Door"},
        {"spawn", "\"prefabs/lamp\"", "Test.Gadget.spawn", "expected \"template:path\", got \"prefabs/lamp\""},
        {"note", "\"../secret.txt\"", "Test.Gadget.note", "\"../secret.txt\" must stay under the content folder"},
        {"curve", "[[0]]", "Test.Gadget.curve[0]", "expected [time, value] or [time, value, inTangent, outTangent], got [0]"},
        {"pair", "{\"c\": 1}", "Test.Gadget.pair.c", "unknown field"},
        {"words", "[\"a\", 2]", "Test.Gadget.words[1]", "expected a string, got 2"},
    };
    for (const auto& c : cases) {
        // The object gets an id here, unlike in the test above, because the reference cases need
        // "@O" to resolve before they can fail on the kind of thing it names.
        std::string text = std::string(R"({"name": "O", "id": "O", "components": [{"type": "Test.Gadget", ")") + c.field +
                           "\": " + c.json + "}]}";
        try {
            Build(text);
            // Reached only if Build did not throw. The try block is used in place of EXPECT_THROW
            // because the parts of the error are compared too.
            ADD_FAILURE() << c.field << " = " << c.json << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.objectPath(), "O");
            // The field name leads to the exact spot: an index for a list element, as in
            // offset[1], and a dot for a nested member, as in pair.c.
            EXPECT_EQ(e.field(), c.errorField) << c.json;
            EXPECT_EQ(e.message(), c.message) << c.json;
        }
    }
}

TEST_F(ReflectionTest, EventMethodsRecordTheirArgumentKinds) {
    const TypeInfo& probe = *TypeRegistry::Find("Test.Probe");
    const std::pair<const char*, ArgumentKind> methods[] = {
        {"Ping", ArgumentKind::None},       {"TakeBool", ArgumentKind::Bool},     {"TakeInt", ArgumentKind::Int},
        {"TakeFloat", ArgumentKind::Float}, {"TakeString", ArgumentKind::String}, {"TakeObject", ArgumentKind::Reference},
        {"SetEnabled", ArgumentKind::Bool},
    };
    // SetEnabled is not in Probe::Reflect, so this entry also shows that methods are found through
    // the base type.
    for (const auto& [name, kind] : methods) EXPECT_EQ(probe.FindMethod(name)->argument(), kind) << name;
    EXPECT_EQ(probe.FindMethod("TakeObject")->referenceType(), TypeRegistry::Find("SceneObject"));
    EXPECT_EQ(probe.FindMethod("TakeDoor")->referenceType(), TypeRegistry::Find("Test.Door"));
    // Open belongs to Door; asking another type for it gives null and no error.
    EXPECT_EQ(probe.FindMethod("Open"), nullptr);
}

}  // namespace
}  // namespace contenttest
