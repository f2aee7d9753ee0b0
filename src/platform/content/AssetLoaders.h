#pragma once
// How each asset type is loaded from its file. Subsystems register their loader once, in their
// library's list of types:
//
//   RegisterAsset<engine::AudioClip>("AudioClip", &engine::AudioClip::Load);
//
// where Load is std::shared_ptr<const AudioClip>(const std::filesystem::path&) and throws a
// std::exception saying what is wrong with the file.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

class AssetLoaders {
public:
    using Loader = std::function<std::shared_ptr<const void>(const std::filesystem::path& file)>;
    struct Entry {
        std::string typeName;  // for messages: "AudioClip"
        Loader load;
    };

    template <class T>
    static void Register(std::string typeName, std::function<std::shared_ptr<const T>(const std::filesystem::path&)> load) {
        Add(typeid(T), {std::move(typeName), [load = std::move(load)](const std::filesystem::path& file) {
                            return std::shared_ptr<const void>(load(file));
                        }});
    }
    static const Entry* Find(std::type_index type);  // null when the type has no loader

private:
    static void Add(std::type_index type, Entry entry);  // asserts the type has none yet
};

/// Lets content name assets of type T as typeName, read by load.
template <class T, class F>
void RegisterAsset(const char* typeName, F load) {
    AssetLoaders::Register<T>(typeName, std::function<std::shared_ptr<const T>(const std::filesystem::path&)>(load));
}

}  // namespace engine
