/*
 * Holds what an event needs to call a method by name: the argument kind, the type a reference must
 * have and the function that makes the call.
 */
#include "platform/content/MethodInfo.h"

#include "platform/content/TypeRegistry.h"

namespace engine {

MethodInfo::MethodInfo(std::string name, ArgumentKind argument, std::type_index referenceType, Invoker invoker)
    : name_(std::move(name)), argument_(argument), referenceType_(referenceType), invoker_(std::move(invoker)) {}

// Looked up on each call, so the argument's type may be registered after the method.
const TypeInfo* MethodInfo::referenceType() const { return TypeRegistry::Find(referenceType_); }

const char* MethodInfo::KindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "no argument";
        case ArgumentKind::Bool: return "a bool";
        case ArgumentKind::Int: return "an int";
        case ArgumentKind::Float: return "a float";
        case ArgumentKind::String: return "a string";
        case ArgumentKind::Reference: return "a reference";
    }
    return "?";
}

}  // namespace engine
