/*
 * Scans the defaults in order and converts the first entry whose name equals the key.
 */
#include "platform/sdk/RemoteDefaultText.h"

namespace engine {

std::string RemoteDefaultText(const RemoteDefaults& defaults, const std::string& key) {
    for (const auto& [name, value] : defaults) {
        if (name != key) continue;
        if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
        // With the other two types ruled out, std::get throws if the value holds no string.
        return std::get<std::string>(value);
    }
    return "";
}

}  // namespace engine
