#pragma once
// The consent form that the simulated consent module hands out: showing it opens the dialog.
#include "platform/sdk/SimulatedUserConsent.h"

namespace engine {

class SimulatedConsentForm : public ConsentForm {
public:
    explicit SimulatedConsentForm(SimulatedUserConsent& module) : module_(module) {}

    void Show(ConsentDone dismissed) override { module_.ShowForm(std::move(dismissed)); }

private:
    SimulatedUserConsent& module_;
};

}  // namespace engine
