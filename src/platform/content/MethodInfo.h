#pragma once
#include <functional>
#include <string>
#include <typeindex>
#include <variant>

#include "platform/core/Ref.h"

namespace engine {

class TypeInfo;

enum class ArgumentKind { None, Bool, Int, Float, String, Reference };

/// The static argument of an event entry; a reference argument is a handle, so a destroyed
/// target passes null.
using EventArgument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// An event-callable method of a registered type: no argument or one bool, int, float, string or
/// reference (`Ref<T>` or `T*`).
class MethodInfo {
public:
    using Invoker = std::function<void(Object& target, const EventArgument& argument)>;
    MethodInfo(std::string name, ArgumentKind argument, std::type_index referenceType, Invoker invoker);

    const std::string& name() const { return name_; }
    ArgumentKind argument() const { return argument_; }
    const TypeInfo* referenceType() const;  // what a reference argument must be; null when not registered
    void Call(Object& target, const EventArgument& argument) const { invoker_(target, argument); }  // target is of the owning type

    static const char* KindName(ArgumentKind kind);  // "bool", "a reference", ...

private:
    std::string name_;
    ArgumentKind argument_;
    std::type_index referenceType_;
    Invoker invoker_;
};

}  // namespace engine
