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

    using Entries = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>;
    /// Forgets every loaded asset of that file, so the next Load reads it again, and hands them
    /// back. Objects already holding them keep them.
    Entries SetAside(std::string_view path);
    /// Makes `old` the assets of that file again, in place of any loaded meanwhile.
    void PutBack(std::string_view path, Entries old);

private:
    std::filesystem::path root_;
    Entries loaded_;
};

}  // namespace engine
