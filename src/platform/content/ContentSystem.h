#pragma once
// The runtime's content: where content files live, the template store, loaded assets, and
// reading and writing object trees. One per runtime, added as a module:
//
//   engine::ContentSystem::Install(runtime);             // content root PP_CONTENT_DIR, plus the SceneManager
//   engine::ContentSystem::Install(runtime, "tests/data");
//
// A content file holds one object tree (comments allowed):
//
//   {"name": "Level", "id": "level",                     // name required; id optional, unique in the file
//    "layer": 0, "active": true,                         // a layer number 0..31 or name; defaults 0, true
//    "position": [0, 0], "rotation": 0, "scale": [1, 1], // local; rotation is the z angle in degrees
//    "components": [{"type": "Level", "id": "logic", "chooseObjs": ["@door"]}],
//    "children": [
//      {"name": "Door", "id": "door"},
//      {"template": "prefabs/kettle", "name": "Kettle", "position": [2, 0],
//       "set": {"Spout/Kettle.radius": 3, "SceneObject.active": false}}]}
//
// Field values are written as ValueCodec.h lists. A child with "template" places a copy of that
// template (TemplateStore.h) and takes id, name, layer, active, position, rotation, scale and
// "set": overrides keyed "Child/Path/Type.field" (no path for the copy's root; the type
// "SceneObject" names the object's own keys). Loading is all or nothing: a file is built in the
// staging scene (not live: no lifecycle call), every object first, then the fields; a bad file
// throws ContentError and leaves nothing. Only then does the tree move to its place, where a
// live scene gives it Awake/OnEnable, depth first.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/content/AssetCache.h"
#include "platform/content/ContentDocument.h"
#include "platform/content/ContentJson.h"
#include "platform/content/TemplateStore.h"
#include "platform/core/RuntimeModule.h"

namespace engine {

class Runtime;
class Scene;
class SceneObject;

class ContentSystem final : public RuntimeModule {
public:
    explicit ContentSystem(Runtime& runtime, std::filesystem::path root = PP_CONTENT_DIR);
    static ContentSystem& Install(Runtime& runtime, std::filesystem::path root = PP_CONTENT_DIR);  // adds it and a SceneManager
    static ContentSystem& Current();  // the current runtime's; asserts it was added

    Runtime& runtime() const { return runtime_; }
    const std::filesystem::path& root() const { return root_; }
    TemplateStore& templates() { return templates_; }
    AssetCache& assets() { return assets_; }
    Scene& staging() const { return staging_; }              // where files are built; not live
    std::string Label(const std::filesystem::path& file) const;  // how errors name it

    // Reading. Every one throws ContentError for a bad file, with nothing of it left.
    SceneObject& LoadFile(const std::filesystem::path& file, SceneObject* parent = nullptr);  // under parent, else a root of the active scene
    ContentDocument LoadDocument(const std::filesystem::path& file);          // left in the staging scene, for tools
    ContentDocument BuildStaged(const Json& json, const std::string& file);   // the same from parsed JSON

    // Writing: only values that differ from a new object's, component's or template's.
    Json Write(const SceneObject& root, const ContentDocument* document = nullptr);  // ContentError for what cannot be written
    void Save(const ContentDocument& document, const std::filesystem::path& file);  // canonical text, replacing the file atomically

private:
    Runtime& runtime_;
    std::filesystem::path root_;
    Scene& staging_;
    TemplateStore templates_;
    AssetCache assets_;
};

}  // namespace engine
