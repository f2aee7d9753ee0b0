/*
 * Names an asset file relative to the content root, falling back to the compiled-in PP_CONTENT_DIR
 * when there is no current runtime or content system.
 */
#include "platform/content/Asset.h"

#include "platform/content/ContentPath.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

namespace engine {

std::string ContentName(const std::filesystem::path& file) {
    const ContentSystem* content = Runtime::HasCurrent() ? Runtime::Current().FindModule<ContentSystem>() : nullptr;
    return ContentPath::Label(file, content ? content->root() : std::filesystem::path(PP_CONTENT_DIR));
}

}  // namespace engine
