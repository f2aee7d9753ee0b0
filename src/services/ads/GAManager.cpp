#include "services/ads/GAManager.h"

#include "platform/content/TypeRegistration.h"

namespace VEXA {

void GAManager::ShowBanner() {}

void GAManager::Reflect(engine::TypeBuilder<GAManager>& t) {
    t.Field("aoaController", &GAManager::aoaController).Method("ShowBanner", &GAManager::ShowBanner);
}

PP_REGISTER_TYPE(VEXA::GAManager, "VEXA.GAManager", engine::Behaviour);

}  // namespace VEXA
