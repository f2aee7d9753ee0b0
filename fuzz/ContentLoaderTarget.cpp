// Content files: any bytes load into an object tree or are refused with a ContentError naming
// the file, leaving nothing behind. Templates and assets resolve against the game's content.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/RegisterGameTypes.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentJson.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Runtime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Never destroyed: at exit it would outlive the handle table its objects release into.
    static engine::Runtime& runtime = [] () -> engine::Runtime& {
        RegisterGameTypes();
        engine::Runtime& made = *new engine::Runtime;
        engine::ContentSystem::Install(made);
        return made;
    }();
    engine::ContentSystem& content = engine::ContentSystem::Current();
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        engine::ContentDocument document = content.BuildStaged(engine::ContentJson::Parse(text, "fuzz.json"), "fuzz.json");
        runtime.DestroyImmediate(*document.root);
    } catch (const engine::ContentError&) {
    }
    runtime.Step();  // a refused file's objects go at the end of a frame
    return 0;
}
