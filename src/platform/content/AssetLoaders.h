#pragma once
// How each asset type is loaded from its file. Subsystems register their loader once, usually
// with PP_REGISTER_ASSET in the .cpp of the asset class:
//
//   PP_REGISTER_ASSET(engine::AudioClip, "AudioClip", &engine::AudioClip::Load);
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

template <class T>
struct AssetLoaderRegistration {
    template <class F>
    AssetLoaderRegistration(const char* typeName, F load) {
        AssetLoaders::Register<T>(typeName, std::function<std::shared_ptr<const T>(const std::filesystem::path&)>(load));
    }
};

}  // namespace engine

#define PP_ASSET_CONCAT_INNER(a, b) a##b
#define PP_ASSET_CONCAT(a, b) PP_ASSET_CONCAT_INNER(a, b)
#define PP_REGISTER_ASSET(Type, typeName, load)                                                  \
    static const ::engine::AssetLoaderRegistration<Type> PP_ASSET_CONCAT(ppAssetLoader_, __COUNTER__) { \
        typeName, load                                                                         \
    }
