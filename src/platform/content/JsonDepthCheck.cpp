/*
 * Scans the text once with a bracket counter instead of recursion, so deep nesting costs no stack.
 */
#include "platform/content/JsonDepthCheck.h"

namespace engine::JsonDepthCheck {

std::optional<std::size_t> FirstTooDeep(std::string_view text, int limit) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            std::size_t end = text.find("*/", i + 2);
            // Stops on the closing '/', which the loop's increment then passes; an unclosed
            // comment ends the scan.
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            // Stray closers must not push the count below zero, or "]]" would allow two extra
            // levels later.
            if (depth > 0) --depth;
        }
    }
    return std::nullopt;
}

}  // namespace engine::JsonDepthCheck
