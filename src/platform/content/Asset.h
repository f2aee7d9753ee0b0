#pragma once
#include <memory>
#include <string>

namespace engine {

/// A handle to a loaded asset file by its path under the content root ("art/kettle.svg").
/// Each asset type has a loader (AssetLoaders); a file is loaded once per content system.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::string path, std::shared_ptr<const T> value) : path_(std::move(path)), value_(std::move(value)) {}

    const std::string& path() const { return path_; }  // empty for none
    const T* get() const { return value_.get(); }
    const T* operator->() const { return value_.get(); }
    const T& operator*() const { return *value_; }
    explicit operator bool() const { return value_ != nullptr; }
    bool operator==(const Asset& other) const { return path_ == other.path_; }

private:
    std::string path_;
    std::shared_ptr<const T> value_;
};

}  // namespace engine
