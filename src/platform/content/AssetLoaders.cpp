/*
 * Keeps one loader per asset type in a process-wide table, which AssetCache consults on a miss.
 */
#include "platform/content/AssetLoaders.h"

#include <cassert>
#include <unordered_map>

namespace engine {

namespace {
std::unordered_map<std::type_index, AssetLoaders::Entry>& Loaders() {
    static std::unordered_map<std::type_index, AssetLoaders::Entry> loaders;
    return loaders;
}
}  // namespace

const AssetLoaders::Entry* AssetLoaders::Find(std::type_index type) {
    auto it = Loaders().find(type);
    return it == Loaders().end() ? nullptr : &it->second;
}

void AssetLoaders::Add(std::type_index type, Entry entry) {
    // Done outside the assert, so the entry is still added when NDEBUG removes asserts.
    bool added = Loaders().emplace(type, std::move(entry)).second;
    assert(added && "an asset type has one loader");
    (void)added;
}

}  // namespace engine
