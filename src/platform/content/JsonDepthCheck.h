#pragma once
// Finds where JSON text nests too deep before a parser builds (and later copies and frees) the
// tree recursively. Strings and comments are skipped; the text need not be well formed.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine::JsonDepthCheck {

/// The byte offset of the first `[` or `{` that opens level limit + 1, if any.
std::optional<std::size_t> FirstTooDeep(std::string_view text, int limit);

}  // namespace engine::JsonDepthCheck
