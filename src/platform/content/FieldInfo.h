#pragma once
#include <string>

#include "platform/content/ContentJson.h"

namespace engine {

class TypeInfo;
class ReadContext;
class WriteContext;
class CopyContext;

/// One content field of a registered type. Owners are passed as pointers to the class that
/// declared the field (TypeInfo::Cast gives that pointer for an object or component).
class FieldInfo {
public:
    explicit FieldInfo(std::string name) : name_(std::move(name)) {}
    virtual ~FieldInfo() = default;
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;

    const std::string& name() const { return name_; }
    const TypeInfo& owner() const { return *owner_; }  // the type that declared it; TypeInfo::Cast gives its owner pointer

    /// Applies a JSON value on top of the current one (records keep the keys it leaves out).
    virtual void Read(void* owner, const Json& value, ReadContext& context) const = 0;  // throws ValueError
    /// The owner's value; parts equal to the baseline owner's value (seen through `remap` when
    /// given) may be left out, as a reader starting from that baseline restores them.
    virtual Json Write(const void* owner, const void* baseline, const CopyContext* remap, WriteContext& context) const = 0;
    virtual void Copy(void* to, const void* from, const CopyContext& remap) const = 0;
    /// True when the owner's value equals the other's (seen through `remap` when given).
    virtual bool Matches(const void* owner, const void* other, const CopyContext* remap) const = 0;

private:
    friend class TypeInfo;
    std::string name_;
    const TypeInfo* owner_ = nullptr;
};

}  // namespace engine
