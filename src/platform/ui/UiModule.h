#pragma once
#include "platform/core/RuntimeModule.h"

namespace engine {

/// Runs the current EventSystem at the frame's pointer-event stage, and reports a loaded scene
/// whose controls have no event system to be pressed through.
class UiModule final : public RuntimeModule {
public:
    void DeliverPointerEvents() override;
    void OnSceneLoaded(Scene& scene) override;
};

}  // namespace engine
