/*
 * Walks the text once with a single cursor and cuts it into commands: a name, an opening bracket,
 * then arguments up to the matching close. The Read methods share pos_ and line_ and leave the
 * cursor just past what they took. Advance is the one place that moves it, which keeps the line
 * count right; neither it nor Peek tests for the end, so AtEnd must be asked first. text_ is a
 * view, so the caller's text must live until Commands returns.
 */
#include "CMakeParser.h"

#include <cctype>
#include <stdexcept>

namespace buildgraph {

CMakeParser::CMakeParser(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

std::vector<CMakeCommand> CMakeParser::Commands() {
    std::vector<CMakeCommand> commands;
    for (SkipBlanksAndComments(); !AtEnd(); SkipBlanksAndComments()) {
        CMakeCommand command;
        // Taken before the name is read, so messages point at the line where the command starts
        // even if its arguments run over several.
        command.where = Where();
        command.name = ReadName();
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) Advance();
        if (AtEnd() || Peek() != '(') throw std::runtime_error(Where() + ": expected ( after " + command.name);
        Advance();
        command.arguments = ReadArguments(command.name);
        commands.push_back(std::move(command));
    }
    return commands;
}

void CMakeParser::Advance() {
    if (text_[pos_] == '\n') ++line_;
    ++pos_;
}

void CMakeParser::SkipBlanksAndComments() {
    while (!AtEnd()) {
        if (std::isspace(static_cast<unsigned char>(Peek()))) {
            Advance();
        } else if (Peek() == '#') {
            while (!AtEnd() && Peek() != '\n') Advance();
        } else {
            return;
        }
    }
}

std::string CMakeParser::Where() const { return file_ + ":" + std::to_string(line_); }

std::string CMakeParser::ReadName() {
    std::string name;
    while (!AtEnd() && (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_')) {
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(Peek())));
        Advance();
    }
    if (name.empty()) throw std::runtime_error(Where() + ": expected a command, found '" + Peek() + "'");
    return name;
}

std::string CMakeParser::ReadQuoted() {
    const std::string start = Where();
    std::string value;
    Advance();  // the opening quote
    while (!AtEnd() && Peek() != '"') {
        // The backslash is dropped and the character after it taken as it stands, so \" does not
        // end the argument.
        if (Peek() == '\\') {
            Advance();
            if (AtEnd()) break;
        }
        value += Peek();
        Advance();
    }
    if (AtEnd()) throw std::runtime_error(start + ": unclosed quoted argument");
    Advance();
    return value;
}

std::string CMakeParser::ReadUnquoted() {
    std::string value;
    while (!AtEnd()) {
        const char c = Peek();
        if (std::isspace(static_cast<unsigned char>(c)) || c == '(' || c == ')' || c == '#') break;
        if (c == '"') {
            value += ReadQuoted();  // legacy NAME="a b" form
        } else {
            value += c;
            Advance();
        }
    }
    return value;
}

std::vector<CMakeArgument> CMakeParser::ReadArguments(const std::string& command) {
    const std::string start = Where();
    std::vector<CMakeArgument> arguments;
    // The caller has consumed the opening bracket, so the count starts at 1 and the close that
    // brings it to 0 ends the loop.
    int depth = 1;
    while (depth > 0) {
        SkipBlanksAndComments();
        if (AtEnd()) throw std::runtime_error(start + ": unclosed ( of " + command);
        if (Peek() == '(' || Peek() == ')') {
            depth += Peek() == '(' ? 1 : -1;  // only if() nests them; their text is not needed
            Advance();
        } else if (Peek() == '"') {
            arguments.push_back({ReadQuoted(), true});
        } else {
            // Takes at least one character, since blanks, comments, brackets and quotes were dealt
            // with above; without that the loop would not move on.
            arguments.push_back({ReadUnquoted(), false});
        }
    }
    return arguments;
}

}  // namespace buildgraph
