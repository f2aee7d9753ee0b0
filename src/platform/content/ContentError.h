#pragma once
#include <stdexcept>
#include <string>

namespace engine {

/// Bad content: names the file, the object path inside it and the field, so a designer can find
/// it. what() reads `FILE: OBJECT/PATH: FIELD: message`, leaving out the parts that are empty
/// (a file that cannot be parsed has no object path or field).
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string objectPath, std::string field, std::string message);

    const std::string& file() const { return file_; }              // under the content root when it is there, else as given
    const std::string& objectPath() const { return objectPath_; }  // "Level/Door/Hinge"
    const std::string& field() const { return field_; }            // "HingeJoint.motorSpeed", "children[2].name"
    const std::string& message() const { return message_; }

private:
    std::string file_, objectPath_, field_, message_;
};

}  // namespace engine
