#pragma once
// LevelBaker: the authoring step behind `pullpour-tool bake FILE...`. It loads a level or
// template file, runs BuildObject of every authoring component (Buildable) in it, depth first in
// child and component order, and writes the file back with the joints they made, so that play
// time only reads stored joints. Baking a baked file again gives the same file. The file is
// written in canonical form (without comments); one without authoring components is left alone.
//
// Nothing of the file runs: it is built inside a build scope, so no component gets a lifecycle
// call even while the tree sits in a live scene for the searches. Only the bodies and colliders
// of the objects that the file has active are put into the physics world meanwhile, and taken
// out again before the file is written; the joints made are never built.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {
class Component;
class ContentSystem;
class Scene;
class SceneObject;
}  // namespace engine

class LevelBaker {
public:
    explicit LevelBaker(engine::ContentSystem& content);  // its runtime must have a PhysicsWorld

    int Bake(const std::filesystem::path& file);  // the number of authoring components built; ContentError for a bad file

    /// The subcommand: bakes each file (named as on the command line) with the content root's
    /// layer names, a line per file on out; returns 0 done, 1 some file failed (the reason on
    /// out), 2 no file named (the usage on err).
    static int RunCommand(const std::vector<std::string>& files, const std::filesystem::path& contentRoot,
                          std::ostream& out, std::ostream& err);

private:
    int BuildAll(engine::SceneObject& root);  // in the workbench, back in the staging scene after
    static std::vector<engine::Ref<engine::Component>> EnterPhysics(engine::SceneObject& root);
    static void LeavePhysics(const std::vector<engine::Ref<engine::Component>>& entered);

    engine::ContentSystem& content_;
    engine::Scene& workbench_;  // a live scene where the file's colliders can be searched
};
