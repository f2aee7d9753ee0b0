/*
 * Writes the prefix and the application's version into the text component of its own object at
 * start, or logs a warning and changes nothing when there is none.
 */
#include "presentation/buttons/VersionText.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/sdk/Platform.h"
#include "platform/ui/Text.h"

void VersionText::Start() {
    engine::Text* label = GetComponent<engine::Text>();
    if (!label) {
        engine::Log::Warning(DebugName() + " has no Text to show the version in");
        return;
    }
    label->text = version + std::string(engine::Platform::version);
}

void VersionText::Reflect(engine::TypeBuilder<VersionText>& t) { t.Field("version", &VersionText::version); }
