/*
 * Reads and writes content JSON. Parse scans the raw text for nesting depth, then feeds it to a
 * tree builder that remembers the first error as a byte position and a reason; Failure turns these
 * into the message of a ContentError. ReadFile adds loading from disk in front of that. In the
 * other direction Write builds the canonical text recursively for Format, and Describe gives the
 * cut-down form that error messages quote.
 */
#include "platform/content/ContentJson.h"

#include <optional>

#include "platform/content/ContentError.h"
#include "platform/content/ContentLimits.h"
#include "platform/content/JsonDepthCheck.h"
#include "platform/core/RegularFile.h"

namespace engine::ContentJson {

namespace {

// nlohmann reports a byte offset; designers need a line and a column.
std::string Position(std::string_view text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The library's message without its "[json.exception...] " and "parse error at ...: " preambles.
std::string Reason(const std::string& what) {
    std::string reason = what.rfind('[', 0) == 0 && what.find("] ") != std::string::npos ? what.substr(what.find("] ") + 2) : what;
    if (reason.rfind("parse error", 0) != 0) return reason;
    size_t at = reason.find(": ");
    return at == std::string::npos ? reason : reason.substr(at + 2);
}

// The library's tree builder, keeping where the first error was: a number out of range arrives
// as an exception without a position otherwise.
class PositionedParser : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    // The false keeps the base class from throwing. parse_error below is not virtual: it is found
    // because sax_parse is a template on the handler's type, so the parser must be passed as a
    // PositionedParser.
    explicit PositionedParser(Json& result) : json_sax_dom_parser(result, false) {}
    // Called by the library at an error; returning false ends the parse. For a 5-character number
    // ending at byte 12 the stored position is 12 + 1 - 5 = 8.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        // The library points at a token's last character; a number is easier found by its first.
        position_ = e.id == 406 && position > token.size() ? position + 1 - token.size() : position;
        id_ = e.id;
        reason_ = Reason(e.what());
        return false;
    }
    std::optional<std::string> Failure(std::string_view text) const {
        // An empty reason_ stands for a parse without errors.
        if (reason_.empty()) return std::nullopt;
        // 406: a number the library cannot hold (beyond a double's range).
        const char* what = id_ == 406 ? "number out of range at " : "malformed JSON at ";
        return what + Position(text, position_) + ": " + reason_;
    }

private:
    std::size_t position_ = 0;
    int id_ = 0;
    std::string reason_;
};

// An empty array counts as plain; one nested array or object makes the whole array not plain.
bool IsPlainArray(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& e : value)
        if (e.is_structured()) return false;
    return true;
}

// Writes from the current position without indenting the first line, because the caller has
// already put the key or the padding there. Empty objects skip the first branch and come out as
// {}, empty arrays as [].
void Write(const Json& value, int indent, std::string& out) {
    const std::string pad(static_cast<size_t>(indent) * 2, ' ');
    const std::string inner(static_cast<size_t>(indent + 1) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++i) {
            // Dumping the key as a JSON string gives it its quotes and escapes.
            out += inner + Json(it.key()).dump() + ": ";
            Write(it.value(), indent + 1, out);
            out += i + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "}";
    } else if (value.is_array() && !value.empty() && !IsPlainArray(value)) {
        out += "[\n";
        for (size_t k = 0; k < value.size(); ++k) {
            out += inner;
            Write(value[k], indent + 1, out);
            out += k + 1 < value.size() ? ",\n" : "\n";
        }
        out += pad + "]";
    } else if (value.is_array()) {
        out += "[";
        for (size_t k = 0; k < value.size(); ++k) out += (k ? ", " : "") + value[k].dump();
        out += "]";
    } else {
        out += value.dump();
    }
}

}  // namespace

Json Parse(std::string_view text, const std::string& file) {
    // Runs before any tree is built, so a file nested too deep never reaches the recursive code.
    // The offset found counts from 0 and Position from 1, hence the + 1.
    if (std::optional<size_t> deep = JsonDepthCheck::FirstTooDeep(text, ContentLimits::kJsonDepth))
        throw ContentError(file, "", "", "nested too deep at " + Position(text, *deep + 1) + ": more than " +
                                             std::to_string(ContentLimits::kJsonDepth) + " arrays and objects inside one another");
    Json result;
    PositionedParser parser(result);
    // The last two flags make text after the value an error and let comments through. The result
    // is not looked at here, since the parser itself holds the failure.
    Json::sax_parse(text.begin(), text.end(), &parser, nlohmann::detail::input_format_t::json, true, true);
    if (std::optional<std::string> failure = parser.Failure(text)) throw ContentError(file, "", "", *failure);
    return result;
}

// `path` is what gets opened; `file` is only the name used in errors.
Json ReadFile(const std::filesystem::path& path, const std::string& file) {
    std::string text;
    try {
        text = RegularFile::Read(path);
    } catch (const RegularFileError& error) {
        throw ContentError(file, "", "", error.cause());
    }
    return Parse(text, file);
}

std::string Format(const Json& value) {
    std::string out;
    Write(value, 0, out);
    return out + "\n";
}

std::string Describe(const Json& value) {
    std::string text = value.dump();
    // Up to 40 bytes stay whole; longer text keeps 37 and gains three dots, so the result never
    // exceeds 40.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace engine::ContentJson
