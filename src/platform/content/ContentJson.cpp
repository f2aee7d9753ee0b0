#include "platform/content/ContentJson.h"

#include "platform/content/ContentError.h"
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

// The library's message after its "[json.exception...] parse error at ...: " preamble.
std::string Reason(const std::string& what) {
    size_t at = what.find(": ");
    return at == std::string::npos ? what : what.substr(at + 2);
}

bool IsPlainArray(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& e : value)
        if (e.is_structured()) return false;
    return true;
}

void Write(const Json& value, int indent, std::string& out) {
    const std::string pad(static_cast<size_t>(indent) * 2, ' ');
    const std::string inner(static_cast<size_t>(indent + 1) * 2, ' ');
    if (value.is_object() && !value.empty()) {
        out += "{\n";
        size_t i = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++i) {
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
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const Json::parse_error& e) {
        throw ContentError(file, "", "", "malformed JSON at " + Position(text, e.byte) + ": " + Reason(e.what()));
    }
}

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
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

}  // namespace engine::ContentJson
