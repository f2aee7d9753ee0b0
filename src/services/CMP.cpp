#include "services/CMP.h"

#include "platform/content/TypeRegistration.h"

namespace VEXA {

void CMP::Start() { consentCallback.Invoke(); }

void CMP::Reflect(engine::TypeBuilder<CMP>& t) {
    t.Field("consentCallback", &CMP::consentCallback).Field("errorCallback", &CMP::errorCallback);
}

PP_REGISTER_TYPE(VEXA::CMP, "VEXA.CMP", engine::Behaviour);

}  // namespace VEXA
