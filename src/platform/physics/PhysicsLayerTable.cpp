/*
 * Turns JSON text into a table of 32 layer names and a collision matrix, refusing input that
 * breaks its rules with an error that names the source and, past the top level, the key. Load
 * reads the file and hands its text to Parse, which first fills the names and then resolves the
 * excluded pairs against them. Parsing changes no global state; the names reach Layers only when
 * ApplyNames is called.
 */
#include "platform/physics/PhysicsLayerTable.h"

#include <nlohmann/json.hpp>

#include "platform/core/RegularFile.h"

namespace engine {

namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& key, const std::string& what) {
    throw PhysicsLayerError(source + ": " + key + ": " + what);
}

// The returned reference points into the object, so the parsed document must outlive it.
const json& Member(const json& object, const char* name, const std::string& source) {
    auto it = object.find(name);
    if (it == object.end()) Fail(source, name, "is missing");
    return *it;
}

/// A layer named in a pair: its number, or -1 for "*".
int ResolveLayer(const json& value, const std::array<std::string, 32>& names, const std::string& source,
                 const std::string& key) {
    if (value.is_number_integer()) {
        int layer = value.get<int>();
        if (layer < 0 || layer > 31) Fail(source, key, std::to_string(layer) + " is not in 0..31");
        return layer;
    }
    if (!value.is_string()) Fail(source, key, "must be a layer name or number");
    const std::string name = value.get<std::string>();
    // No layer can be called "*", because Parse refuses that name, so the wildcard is unambiguous.
    if (name == "*") return -1;
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    Fail(source, key, "no layer is named \"" + name + "\"");
}

}  // namespace

PhysicsLayerTable PhysicsLayerTable::Parse(std::string_view text, const std::string& source) {
    json root;
    try {
        root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& e) {  // a syntax error or a number out of range
        throw PhysicsLayerError(source + ": not valid JSON: " + e.what());
    }
    if (!root.is_object()) throw PhysicsLayerError(source + ": the table must be a JSON object");

    PhysicsLayerTable table;
    const json& layers = Member(root, "layers", source);
    if (!layers.is_array()) Fail(source, "layers", "must be an array");
    std::array<bool, 32> seen{};
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string key = "layers[" + std::to_string(i) + "]";
        const json& entry = layers[i];
        if (!entry.is_object()) Fail(source, key, "must be an object with \"number\" and \"name\"");
        // The entry's key is joined to the source so that the message locates it, as in "file:
        // layers[3]: number: is missing".
        const json& number = Member(entry, "number", source + ": " + key);
        if (!number.is_number_integer()) Fail(source, key + ".number", "must be an integer");
        const int layer = number.get<int>();
        if (layer < 0 || layer > 31) Fail(source, key + ".number", std::to_string(layer) + " is not in 0..31");
        if (seen[layer]) Fail(source, key + ".number", "layer " + std::to_string(layer) + " is listed twice");
        seen[layer] = true;
        const json& name = Member(entry, "name", source + ": " + key);
        if (!name.is_string()) Fail(source, key + ".name", "must be a string");
        std::string text = name.get<std::string>();
        if (text == "*") Fail(source, key + ".name", "\"*\" stands for every layer and cannot be a name");
        // Names must be unique for a pair to resolve to one layer; empty names are exempt, since
        // several layers may be unnamed.
        for (int other = 0; other < 32; ++other)
            if (!text.empty() && table.names[other] == text)
                Fail(source, key + ".name", "\"" + text + "\" already names layer " + std::to_string(other));
        table.names[layer] = std::move(text);
    }
    // Together with the range and duplicate checks above, this ensures exactly one entry for each
    // layer, in whatever order they were listed.
    for (int layer = 0; layer < 32; ++layer)
        if (!seen[layer]) Fail(source, "layers", "layer " + std::to_string(layer) + " is not listed");

    // Optional: without this key the matrix keeps its default, where every pair collides. It is
    // read after the layers because names are looked up in the finished table, whatever the order
    // of keys in the file.
    if (auto it = root.find("noCollision"); it != root.end()) {
        if (!it->is_array()) Fail(source, "noCollision", "must be an array of layer pairs");
        for (size_t i = 0; i < it->size(); ++i) {
            const std::string key = "noCollision[" + std::to_string(i) + "]";
            const json& pair = (*it)[i];
            if (!pair.is_array() || pair.size() != 2) Fail(source, key, "must be a pair of layers");
            const int a = ResolveLayer(pair[0], table.names, source, key + "[0]");
            const int b = ResolveLayer(pair[1], table.names, source, key + "[1]");
            // A negative value matches every index. Layer 1 paired with "*" gives a = 1 and b =
            // -1, which clears (1, 0) to (1, 31), and SetCollides clears the mirrored bits as
            // well.
            for (int x = 0; x < 32; ++x)
                for (int y = 0; y < 32; ++y)
                    if ((a < 0 || a == x) && (b < 0 || b == y)) table.matrix.SetCollides(x, y, false);
        }
    }
    return table;
}

PhysicsLayerTable PhysicsLayerTable::Load(const std::filesystem::path& file) {
    std::string text;
    try {
        text = RegularFile::Read(file);
    } catch (const RegularFileError& error) {
        // Rethrown as the table's own error type, so callers handle unreadable files and bad
        // content alike.
        throw PhysicsLayerError(error.what());
    }
    return Parse(text, file.string());
}

std::filesystem::path PhysicsLayerTable::DefaultFile() {
    return std::filesystem::path(PP_CONTENT_DIR) / "physics_layers.json";
}

void PhysicsLayerTable::ApplyNames() const {
    // Unnamed layers are passed on too, with an empty string, rather than skipped.
    for (int layer = 0; layer < 32; ++layer) Layers::SetName(layer, names[layer]);
}

}  // namespace engine
