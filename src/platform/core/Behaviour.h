#pragma once
#include "platform/core/Component.h"

namespace engine {

/// A component that can be switched on and off by itself (`enabled`).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);  // OnEnable/OnDisable when its object is active
    bool isActiveAndEnabled() const override;
    bool enabledSelf() const override { return enabled_; }

private:
    friend class Runtime;
    bool enabled_ = true;
};

}  // namespace engine
