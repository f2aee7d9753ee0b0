#pragma once
// What a value codec needs from the operation around it: the file being read (references,
// templates, assets), the file being written (how to spell a reference) or the tree being
// copied (where a reference lands in the copy).
#include <memory>
#include <string_view>
#include <typeindex>

#include "platform/content/ContentJson.h"
#include "platform/core/Object.h"

namespace engine {

class TypeInfo;
class Template;

class ReadContext {
public:
    virtual ~ReadContext() = default;
    /// "@id[/child/path][/Type]" or "template:path"; `wanted` null accepts an object or a
    /// component. Throws ValueError when the text names nothing suitable.
    virtual Object& ResolveReference(std::string_view text, const TypeInfo* wanted) = 0;
    virtual Template LoadTemplate(std::string_view path) = 0;  // "prefabs/kettle"; throws ValueError when missing or circular
    virtual std::shared_ptr<const void> LoadAsset(std::type_index type, std::string_view path) = 0;  // throws ValueError
};

class WriteContext {
public:
    virtual ~WriteContext() = default;
    /// The text that reads back as this target for a field wanting `wanted` (null: anything).
    virtual Json WriteReference(const Object& target, const TypeInfo* wanted) = 0;  // throws ValueError when it cannot be spelled
};

class CopyContext {
public:
    virtual ~CopyContext() = default;
    virtual Object* Remap(Object* target) const = 0;  // inside the copied tree: its copy; anything else (and null): itself
};

}  // namespace engine
