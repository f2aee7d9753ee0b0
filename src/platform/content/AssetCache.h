#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace engine {

/// The assets one content system has loaded, each file once per asset type.
class AssetCache {
public:
    explicit AssetCache(std::filesystem::path root) : root_(std::move(root)) {}

    /// Loads `path` (under the content root) with the type's loader, or returns it if loaded.
    /// Throws ValueError for a path leaving the root, a missing file, a type without a loader
    /// or a loader that fails.
    std::shared_ptr<const void> Load(std::type_index type, std::string_view path);

private:
    std::filesystem::path root_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded_;
};

}  // namespace engine
