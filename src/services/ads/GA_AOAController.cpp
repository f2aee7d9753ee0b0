#include "services/ads/GA_AOAController.h"

#include "platform/content/TypeRegistration.h"

namespace VEXA {

void GA_AOAController::ShowFirstAOA() {}

PP_REGISTER_TYPE(VEXA::GA_AOAController, "VEXA.GA_AOAController", engine::Behaviour);

}  // namespace VEXA
