#pragma once
// The template store: template files loaded once each into a scene outside every live scene,
// whose objects are never awakened, updated or drawn. A template's path is its file's path
// under the content root without ".json": "prefabs/kettle" is content/prefabs/kettle.json,
// "levels/level_01" is content/levels/level_01.json.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/ContentJson.h"
#include "platform/content/Template.h"

namespace engine {

class ContentSystem;
class Scene;

class TemplateStore {
public:
    TemplateStore(ContentSystem& content, Scene& scene) : content_(content), scene_(scene) {}

    /// The template at path, loading its file the first time. Throws ValueError for a path
    /// leaving the root, a missing file or a template that contains itself (directly or through
    /// others), and ContentError for an error inside the file.
    Template Load(std::string_view path);
    /// The same from the file's JSON, already read (ScenePrefetch); built only when not loaded yet.
    Template Load(std::string_view path, const Json& json);
    bool Contains(const SceneObject& object) const;  // an object of the store (IsPrefab)
    std::string PathOf(const SceneObject& root) const;  // the path of a template's root; empty for any other object
    size_t size() const { return loaded_.size(); }

    /// Forgets the template at path, so the next Load reads its file again, and hands back what
    /// was loaded (none when nothing was). Its objects stay in the store's scene, since live
    /// objects may still refer to them.
    Template SetAside(std::string_view path);
    /// Makes `old` the template at its path again; a template loaded there meanwhile is destroyed.
    void PutBack(std::string_view path, const Template& old);

private:
    void CheckLoadable(const std::string& name) const;  // throws ValueError for a path or a chain that cannot load
    Template Build(const std::string& name, const Json& json);

    ContentSystem& content_;
    Scene& scene_;
    std::map<std::string, Template, std::less<>> loaded_;
    std::vector<std::string> loading_;  // the files being loaded, outermost first
};

}  // namespace engine
