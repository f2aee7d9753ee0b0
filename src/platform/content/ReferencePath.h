#pragma once
// References in content, as the reader resolves them and the writer checks them:
//
//   "@door"                 the object or component whose "id" is door
//   "@door/HingeJoint"      door's first component of type HingeJoint (or one derived from it)
//   "@lamp/Bulb"            the child Bulb of lamp (child paths reach into template instances)
//   "@lamp/Bulb/Behaviour"  a component of that child
//
// The last part names a component when it is a registered component type name; every other
// part names a child. A field wanting a component type that is given an object takes the
// object's first component of that type.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class TypeInfo;

struct ReferencePath {
    std::string id;                      // after the @
    std::vector<std::string> children;   // child names below it
    const TypeInfo* component = nullptr; // a component type named last, if any

    static ReferencePath Parse(std::string_view text);  // text after "@"; throws ValueError when malformed
    /// From the object or component with the id to what the path names; ValueError if nothing.
    Object& Follow(Object& start, std::string_view text) const;
    /// What a field wanting `wanted` (null: anything) gets for target; ValueError if unsuitable.
    static Object& Fit(Object& target, const TypeInfo* wanted, std::string_view text);
};

}  // namespace engine
