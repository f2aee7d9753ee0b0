#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// A handle to a loaded asset file by its path under the content root ("art/kettle.svg").
/// Each asset type has a loader (AssetLoaders); a file is loaded once per content system.
/// Components that hold the loaded value itself convert with `shared()` and `AssetFor`.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string path, std::shared_ptr<const T> value) : path_(std::move(path)), value_(std::move(value)) {}

    const std::string& path() const { return path_; }  // empty for none
    const T* get() const { return value_.get(); }
    const std::shared_ptr<const T>& shared() const { return value_; }  // for holders that keep the value itself
    const T* operator->() const { return value_.get(); }
    const T& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }
    bool operator==(const Asset& other) const { return path_ == other.path_; }

private:
    std::string path_;
    std::shared_ptr<const T> value_;
};

/// How a loaded file is named in content: under the current runtime's content root.
std::string ContentName(const std::filesystem::path& file);

/// The handle of a loaded value, for writing a field that holds the value itself; `fileOf` names
/// the file it came from (a member such as `&Sprite::file` or `&AudioClip::path`).
template <class T, class FileOf>
Asset<T> AssetFor(const std::shared_ptr<const T>& value, FileOf fileOf) {
    return value ? Asset<T>(ContentName(std::invoke(fileOf, *value)), value) : Asset<T>();
}

}  // namespace engine
