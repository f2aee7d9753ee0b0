// Cost of a large template: copying it with Instantiate, and building it from its JSON file.
// The template is a root over 500 objects with three components each, whose fields include
// references inside the tree and events, so remapping is part of the cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/ContentSystem.h"
#include "platform/content/Instantiate.h"
#include "platform/content/TypeRegistration.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Runtime.h"

namespace {

using namespace engine;

struct Body : Behaviour {
    float mass = 1;
    Vec2 velocity;
    bool sleeping = false;
    void Wake() { sleeping = false; }
    static void Reflect(TypeBuilder<Body>& t) {
        // Build connects the trigger's event to this method by the string given here, so the two
        // spellings of Wake must agree.
        t.Field("mass", &Body::mass).Field("velocity", &Body::velocity).Field("sleeping", &Body::sleeping).Method("Wake", &Body::Wake);
    }
};

// Both references point into the template's own tree, so a copy has to redirect them to its own
// objects.
struct Link : Behaviour {
    Ref<SceneObject> other;
    Ref<Body> body;
    std::vector<float> lengths;
    static void Reflect(TypeBuilder<Link>& t) {
        t.Field("other", &Link::other).Field("body", &Link::body).Field("lengths", &Link::lengths);
    }
};

struct Trigger : Behaviour {
    LayerMask mask = LayerMask::Everything();
    Color tint;
    Event onEnter;
    static void Reflect(TypeBuilder<Trigger>& t) {
        t.Field("mask", &Trigger::mask).Field("tint", &Trigger::tint).Field("onEnter", &Trigger::onEnter);
    }
};

void RegisterBenchTypes() {
    static const bool registered = [] {
        RegisterType<Body, engine::Behaviour>("Bench.Body");
        RegisterType<Link, engine::Behaviour>("Bench.Link");
        RegisterType<Trigger, engine::Behaviour>("Bench.Trigger");
        return true;
    }();
    (void)registered;
}

constexpr int kGroups = 50;
constexpr int kPerGroup = 9;  // 1 root + 50 groups + 450 members: 501 objects, 1 500 components below the root

/// A content folder holding prefabs/big.json, removed at the end.
class BigTemplate {
public:
    // Types are registered before Build adds them as components. The runtime used for building is
    // local, so its objects are gone when the constructor ends and only the JSON file remains for
    // the benchmarks.
    BigTemplate() {
        RegisterBenchTypes();
        std::string pattern = (std::filesystem::temp_directory_path() / "pullpour-bench-XXXXXX").string();
        // mkdtemp overwrites the six X's in place and creates the folder, so root_ can be set only
        // afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        std::filesystem::create_directories(root_ / "prefabs");
        Runtime runtime;
        ContentSystem& content = ContentSystem::Install(runtime, root_);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a benchmark loads it.
        std::ofstream(root_ / "prefabs/big.json") << ContentJson::Format(content.Write(Build(runtime)));
    }
    ~BigTemplate() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& root() const { return root_; }

private:
    static SceneObject& Build(Runtime& runtime) {
        SceneObject& top = runtime.CreateObject("Big");
        for (int g = 0; g < kGroups; ++g) {
            SceneObject& group = runtime.CreateObject("Group" + std::to_string(g), &top);
            SceneObject* previous = &group;
            // previous is captured by reference, so each call sees its latest value. For the group
            // it is the group itself; member 0 then links to the group, member 1 to member 0, and
            // so on.
            auto add = [&](SceneObject& o) {
                // Body comes first because a group's Link looks up the Body on its own object,
                // which must already be there.
                auto& body = o.AddComponent<Body>();
                body.mass = 1.0f + static_cast<float>(g);
                auto& link = o.AddComponent<Link>();
                link.other = previous;
                link.body = previous->GetComponent<Body>();
                link.lengths = {0.5f, 1.5f};
                auto& trigger = o.AddComponent<Trigger>();
                trigger.tint = Color(0.2f, 0.4f, 0.6f);
                trigger.onEnter.AddCall(body, "Wake");
            };
            add(group);
            for (int m = 0; m < kPerGroup; ++m) {
                SceneObject& member = runtime.CreateObject("Member" + std::to_string(m), &group);
                member.SetLocalPosition({static_cast<float>(m), static_cast<float>(g), 0});
                add(member);
                previous = &member;
            }
        }
        return top;
    }
    std::filesystem::path root_;
};

// Built on the first call and shared by both benchmarks; each makes that call before its timed
// loop, so writing the file is not measured.
const BigTemplate& Files() {
    static BigTemplate files;
    return files;
}

void BM_InstantiateTemplate(benchmark::State& state) {
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, Files().root());
    Template big = content.templates().Load("prefabs/big");
    for (auto _ : state) {
        SceneObject& copy = Instantiate(big);
        // Each copy is destroyed with the clock stopped, so copies do not pile up and their
        // removal is not timed.
        state.PauseTiming();
        runtime.DestroyImmediate(copy);
        state.ResumeTiming();
    }
    // Items are components: 500 objects times 3, the root having none.
    state.SetItemsProcessed(state.iterations() * 1500);
}

void BM_LoadTemplateFromJson(benchmark::State& state) {
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime, Files().root());
    for (auto _ : state) {
        ContentDocument document = content.LoadDocument(Files().root() / "prefabs/big.json");
        // The loaded tree is removed off the clock, but document leaves scope after timing
        // resumes, so its destructor counts.
        state.PauseTiming();
        runtime.DestroyImmediate(*document.root);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1500);
}

BENCHMARK(BM_InstantiateTemplate)->Name("Content/Instantiate500Objects1500Components")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTemplateFromJson)->Name("Content/Load500Objects1500ComponentsFromJson")->Unit(benchmark::kMillisecond);

}  // namespace
