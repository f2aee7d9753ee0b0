#pragma once
// What `pullpour-tool check` asks of a level file: every option has a hint, since the hint is
// what the rewarded advert behind the hint button buys.
#include <optional>
#include <string>

namespace engine {
class SceneObject;
}

class LevelHintCheck {
public:
    /// The first option without a hint in the levels of the tree, named, or nothing.
    static std::optional<std::string> Problem(const engine::SceneObject& root);
};
