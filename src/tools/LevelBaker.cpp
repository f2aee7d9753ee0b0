/*
 * Runs the authoring components of content files outside the game and stores what they build. Bake
 * loads a document and hands its tree to BuildAll, which moves it into the workbench scene, enters
 * its bodies and colliders into physics, runs the builders, then undoes both steps before the file
 * is saved. RunCommand prepares the layer names, runtime and physics world that this needs and
 * bakes the files in turn.
 */
#include "tools/LevelBaker.h"

#include "game/toolkit/joints/Buildable.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsLayerTable.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

using namespace engine;

LevelBaker::LevelBaker(ContentSystem& content)
    : content_(content), workbench_(content.runtime().CreateScene("bake workbench", -1, true)) {}

int LevelBaker::Bake(const std::filesystem::path& file) {
    ContentDocument document;
    int built = 0;
    {
        Runtime::BuildScope scope(content_.runtime());
        document = content_.LoadDocument(file);
        built = BuildAll(*document.root);
    }
    try {
        // Saving comes after the build scope has closed and BuildAll has returned the tree to the
        // staging scene.
        if (built > 0) content_.Save(document, file);  // with nothing to build, the file keeps its comments
    } catch (...) {
        // Otherwise the loaded tree would stay behind in the staging scene when saving fails.
        DestroyImmediate(*document.root);
        throw;
    }
    DestroyImmediate(*document.root);
    return built;
}

int LevelBaker::BuildAll(SceneObject& root) {
    // Builders are gathered before the first one runs, because building adds components to the
    // tree being visited. The references let the loop skip one that is gone by its turn; the
    // returned count is of those found.
    std::vector<Ref<Component>> builders;
    root.VisitDepthFirst([&](SceneObject& o) {
        for (const auto& c : o.components())
            if (dynamic_cast<Buildable*>(c.get())) builders.emplace_back(c.get());
    });
    Runtime& runtime = content_.runtime();
    runtime.MoveToScene(root, workbench_);
    const auto entered = EnterPhysics(root);
    try {
        for (const Ref<Component>& builder : builders)
            if (builder) dynamic_cast<Buildable&>(*builder).BuildObject();
    } catch (...) {
        LeavePhysics(entered);
        runtime.MoveToScene(root, content_.staging());
        throw;
    }
    LeavePhysics(entered);
    runtime.MoveToScene(root, content_.staging());
    return static_cast<int>(builders.size());
}

// Enables the components by hand, because the build scope holds back their lifecycle calls. Within
// an object bodies come before colliders, and LeavePhysics undoes the list backwards, so a
// collider leaves before its body. Components destroyed by a builder are skipped there.
std::vector<Ref<Component>> LevelBaker::EnterPhysics(SceneObject& root) {
    std::vector<Ref<Component>> entered;
    root.VisitDepthFirst([&](SceneObject& o) {
        if (!o.activeInHierarchy()) return;
        for (Rigidbody2D* body : o.GetComponents<Rigidbody2D>()) entered.emplace_back(body);
        for (Collider* collider : o.GetComponents<Collider>())
            if (collider->enabled()) entered.emplace_back(collider);
    });
    for (const Ref<Component>& c : entered) c->OnEnable();
    return entered;
}

void LevelBaker::LeavePhysics(const std::vector<Ref<Component>>& entered) {
    // Reverse iterators: clang 14 cannot use libstdc++ 12's std::views::reverse.
    for (auto c = entered.rbegin(); c != entered.rend(); ++c)
        if (*c) (*c)->OnDisable();
}

int LevelBaker::RunCommand(const std::vector<std::string>& files, const std::filesystem::path& contentRoot,
                           std::ostream& out, std::ostream& err) {
    if (files.empty()) {
        err << "pullpour-tool bake: name at least one level or template file\n";
        return 2;
    }
    PhysicsLayerTable::Load(contentRoot / "physics_layers.json").ApplyNames();  // masks read and written by name, as the game does
    Runtime runtime;
    runtime.AddModule<PhysicsWorld>();
    LevelBaker baker(ContentSystem::Install(runtime, contentRoot));
    int code = 0;
    // A ContentError costs only its own file. With three files and a bad second one, the third is
    // still baked and the result is 1.
    for (const std::string& file : files) {
        try {
            const int built = baker.Bake(file);
            if (built == 0)
                out << file << ": no authoring components; left as it was\n";
            else
                out << file << ": " << built << " authoring component" << (built == 1 ? "" : "s") << " built\n";
        } catch (const ContentError& e) {
            out << e.what() << "\n";
            code = 1;
        }
    }
    return code;
}
