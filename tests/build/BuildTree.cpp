/*
 * Keeps the targets in a vector and finds them by name with a linear search. Declaring a name
 * twice or getting an undeclared one throws with the place of the command, while Find answers
 * null, for names that may belong to outside libraries.
 */
#include "BuildTree.h"

#include <algorithm>
#include <stdexcept>

namespace buildgraph {

Target& BuildTree::Add(Target target, const std::string& where) {
    if (Find(target.name)) throw std::runtime_error(where + ": target " + target.name + " is declared twice");
    targets_.push_back(std::move(target));
    // Valid until the next Add, which may move the vector's storage.
    return targets_.back();
}

Target& BuildTree::Get(const std::string& name, const std::string& where) {
    auto found = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.name == name; });
    if (found == targets_.end())
        throw std::runtime_error(where + ": " + name + " is not declared by any CMakeLists read before");
    return *found;
}

const Target* BuildTree::Find(const std::string& name) const {
    auto found = std::find_if(targets_.begin(), targets_.end(), [&](const Target& t) { return t.name == name; });
    return found == targets_.end() ? nullptr : &*found;
}

}  // namespace buildgraph
