#pragma once
// Names of an enum's values in content, registered once per enum in its library's list of types:
//
//   EnumNames<engine::BodyType>::Register({{engine::BodyType::Dynamic, "Dynamic"}, {engine::BodyType::Static, "Static"}});
//
// Content may then write either the name or the number; files are written with the name.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class E>
class EnumNames {
public:
    static void Register(std::initializer_list<std::pair<E, const char*>> names) {
        for (const auto& [value, name] : names) table().emplace_back(value, name);
    }
    static bool HasNames() { return !table().empty(); }
    static std::optional<E> Parse(std::string_view name) {
        for (const auto& [value, n] : table())
            if (n == name) return value;
        return std::nullopt;
    }
    static const std::string* NameOf(E value) {  // null for an unnamed value
        for (const auto& [v, n] : table())
            if (v == value) return &n;
        return nullptr;
    }
    static std::string List() {  // "Dynamic, Kinematic, Static" for messages
        std::string text;
        for (const auto& [v, n] : table()) text += (text.empty() ? "" : ", ") + n;
        return text;
    }

private:
    static std::vector<std::pair<E, std::string>>& table() {
        static std::vector<std::pair<E, std::string>> names;
        return names;
    }
};

}  // namespace engine
