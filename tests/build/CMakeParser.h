#pragma once
// Splits the text of one CMakeLists into command invocations. Only what the build graph needs:
// line comments, quoted and unquoted arguments, nested parentheses; no bracket arguments.
#include <string>
#include <string_view>
#include <vector>

namespace buildgraph {

struct CMakeArgument {
    std::string text;
    bool quoted = false;  // a quoted argument is one value even if it holds `;`
};

struct CMakeCommand {
    std::string name;  // lower case: CMake's command names ignore case
    std::vector<CMakeArgument> arguments;
    std::string where;  // file:line, for messages
};

class CMakeParser {
public:
    CMakeParser(std::string_view text, std::string file);
    std::vector<CMakeCommand> Commands();  // std::runtime_error naming file:line on bad syntax

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return text_[pos_]; }
    void Advance();
    void SkipBlanksAndComments();
    std::string Where() const;
    std::string ReadName();
    std::string ReadQuoted();
    std::string ReadUnquoted();
    std::vector<CMakeArgument> ReadArguments(const std::string& command);

    std::string_view text_;
    std::string file_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace buildgraph
