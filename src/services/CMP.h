#pragma once
// Placeholder of the consent step: on its first frame it reports the step over, as when consent
// was given earlier. The consent work replaces it.
#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"

namespace VEXA {

class CMP : public engine::Behaviour {
public:
    engine::Event consentCallback;  /// Run when the consent step is over.
    engine::Event errorCallback;    /// Run when the consent step fails before the form shows.

    void Start() override;  // runs consentCallback

    static void Reflect(engine::TypeBuilder<CMP>& t);
};

}  // namespace VEXA
