#pragma once
// The content's physics layer table (physics_layers.json): the name of each of the 32 layers and
// which pairs of layers collide.
//
//   {"layers": [{"number": 0, "name": "Default"}, ... one entry for each of 0..31],
//    "noCollision": [["TransparentFX", "*"], ["UI", 4]]}
//
// A layer in "noCollision" is written by name or number; "*" stands for every layer. Every pair not
// listed collides.
#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/physics/LayerCollisionMatrix.h"

namespace engine {

class PhysicsLayerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PhysicsLayerTable {
public:
    std::array<std::string, 32> names;  // empty for an unnamed layer
    LayerCollisionMatrix matrix;

    static PhysicsLayerTable Load(const std::filesystem::path& file);                // throws PhysicsLayerError naming the file and key
    static PhysicsLayerTable Parse(std::string_view json, const std::string& source);  // `source` names the text in errors
    static std::filesystem::path DefaultFile();                                       // physics_layers.json of the content folder
    void ApplyNames() const;                                                          // sets engine::Layers to these names
};

}  // namespace engine
