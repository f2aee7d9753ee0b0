#pragma once
#include "platform/core/RuntimeModule.h"

namespace engine {

/// Runs the current EventSystem at the frame's pointer-event stage.
class UiModule final : public RuntimeModule {
public:
    void DeliverPointerEvents() override;
};

}  // namespace engine
