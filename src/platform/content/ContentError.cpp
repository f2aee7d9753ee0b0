/*
 * Builds the one-line text of a content error and keeps its parts separately.
 */
#include "platform/content/ContentError.h"

namespace engine {

namespace {
// Empty parts leave no separator: file "a.json", no object, field "speed" and message "bad" give
// "a.json: speed: bad".
std::string Join(const std::string& file, const std::string& objectPath, const std::string& field,
                 const std::string& message) {
    std::string text;
    for (const std::string* part : {&file, &objectPath, &field}) {
        if (part->empty()) continue;
        text += *part;
        text += ": ";
    }
    return text + message;
}
}  // namespace

// The base is initialised first, so Join reads the strings before the members move them out.
ContentError::ContentError(std::string file, std::string objectPath, std::string field, std::string message)
    : std::runtime_error(Join(file, objectPath, field, message)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      message_(std::move(message)) {}

}  // namespace engine
