#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A set of root objects. A live scene runs the lifecycle; the template store is not live:
/// its objects are never awakened, updated or drawn.
class Scene {
public:
    Scene(std::string name, int buildIndex, bool live);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    bool isLive() const { return live_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

private:
    friend class Runtime;
    friend class SceneObject;
    std::string name_;
    int buildIndex_;
    bool live_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
