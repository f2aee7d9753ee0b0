/*
 * Maps a pair of asset type and content path to the loaded value, running the type's loader only
 * on a miss. SetAside takes a file's entries out so that it can be read afresh, and PutBack can
 * restore them afterwards.
 */
#include "platform/content/AssetCache.h"

#include <exception>

#include "platform/content/AssetLoaders.h"
#include "platform/content/ContentPath.h"
#include "platform/content/ValueError.h"

namespace engine {

std::shared_ptr<const void> AssetCache::Load(std::type_index type, std::string_view path) {
    ContentPath::Check(path);
    auto key = std::make_pair(type, std::string(path));
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    const AssetLoaders::Entry* loader = AssetLoaders::Find(type);
    if (!loader) throw ValueError(std::string("no loader is registered for assets of type ") + type.name());
    std::filesystem::path file = root_ / std::string(path);
    std::error_code error;  // a name too long for the file system is missing too, not a raw filesystem_error
    if (!std::filesystem::is_regular_file(file, error))
        throw ValueError("missing " + loader->typeName + " file " + std::string(path));
    std::shared_ptr<const void> value;
    try {
        value = loader->load(file);
    } catch (const std::exception& e) {
        throw ValueError("cannot load " + loader->typeName + " " + std::string(path) + ": " + e.what());
    }
    // Reached only after the loader returns, so a failed load caches nothing and the next call
    // tries again.
    loaded_.emplace(std::move(key), value);
    return value;
}

AssetCache::Entries AssetCache::SetAside(std::string_view path) {
    Entries taken;
    for (auto it = loaded_.begin(); it != loaded_.end();) {
        if (it->first.second == path) {
            taken.insert(*it);
            it = loaded_.erase(it);
        } else {
            ++it;
        }
    }
    return taken;
}

void AssetCache::PutBack(std::string_view path, Entries old) {
    // merge skips keys that are already present, so entries loaded meanwhile must go first or they
    // would win over the old ones.
    SetAside(path);
    loaded_.merge(old);
}

}  // namespace engine
