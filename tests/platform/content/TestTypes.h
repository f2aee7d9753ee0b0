#pragma once
// Components and records used by the content tests, registered under "Test.*", and a journal
// that records lifecycle calls and event method calls with their arguments.
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Event.h"
#include "platform/content/Template.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Behaviour.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace contenttest {

using namespace engine;

/// Every recorded call, oldest first: "Lamp.Awake", "Bulb.TakeInt(3)".
struct Journal {
    static std::vector<std::string>& lines();
    static void Add(const Component& who, const std::string& what);  // "<object name>.<what>"
};

enum class Mood { Calm, Busy, Angry = 5 };

struct TextAsset {
    std::string text;
};

struct Spring {
    float frequency = 2;
    float damping = 0.5f;
    static void Reflect(TypeBuilder<Spring>& t);
};

struct Pair {
    Ref<SceneObject> a, b;
    Spring spring;
    static void Reflect(TypeBuilder<Pair>& t);
};

class Door : public Behaviour {
public:
    bool open = false;
    float angle = 0;
    Event onOpen;
    int hits = 0;  // run-time state, not a content field
    void Open();
    static void Reflect(TypeBuilder<Door>& t);
};

class SlidingDoor : public Door {
public:
    float travel = 1;
    static void Reflect(TypeBuilder<SlidingDoor>& t);
};

/// One field of every content type, each with a default that is not the type's zero.
class Gadget : public Behaviour {
public:
    bool flag = true;
    int count = 3;
    float speed = 1.5f;
    std::string label = "gadget";
    Vec2 size{1, 2};
    Vec3 offset{0, 0, 1};
    Color tint = Color::White();
    LayerMask mask = LayerMask::Everything();
    Mood mood = Mood::Calm;
    Ref<SceneObject> target;
    Ref<Door> door;
    Asset<TextAsset> note;
    Template spawn;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    Event onUse;
    Pair pair;
    std::vector<Pair> pairs;
    std::vector<int> numbers{1, 2};
    std::vector<Ref<SceneObject>> objects;
    std::vector<std::string> words;
    std::vector<bool> bits;
    int uses = 0;  // run-time state
    static void Reflect(TypeBuilder<Gadget>& t);
};

/// Journals its lifecycle and its event methods, with arguments.
class Probe : public Behaviour {
public:
    Event onFire;
    Ref<SceneObject> buddy;
    void Awake() override { Journal::Add(*this, "Awake"); }
    void OnEnable() override { Journal::Add(*this, "OnEnable"); }
    void Start() override { Journal::Add(*this, "Start"); }
    void OnDisable() override { Journal::Add(*this, "OnDisable"); }
    void OnDestroy() override { Journal::Add(*this, "OnDestroy"); }
    void Ping() { Journal::Add(*this, "Ping()"); }
    void TakeBool(bool v) { Journal::Add(*this, std::string("TakeBool(") + (v ? "true" : "false") + ")"); }
    void TakeInt(int v) { Journal::Add(*this, "TakeInt(" + std::to_string(v) + ")"); }
    void TakeFloat(float v);
    void TakeString(const std::string& v) { Journal::Add(*this, "TakeString(" + v + ")"); }
    void TakeObject(Ref<SceneObject> v) { Journal::Add(*this, "TakeObject(" + (v ? v->name() : std::string("null")) + ")"); }
    void TakeDoor(Door* v) { Journal::Add(*this, "TakeDoor(" + (v ? v->name() : std::string("null")) + ")"); }
    static void Reflect(TypeBuilder<Probe>& t);
};

/// Counts its frames: created by content, it must still be visited by Update.
class Ticker : public Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

/// Not registered: it cannot be copied.
class Stray : public Behaviour {};

void RegisterTestTypes();  // the types above but Stray; once, later calls do nothing

}  // namespace contenttest
