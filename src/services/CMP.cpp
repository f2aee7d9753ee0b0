#include "services/CMP.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerSettings.h"

namespace VEXA {

void CMP::Start() {
    if (engine::PlayerSettings::Current().Has(consentKey)) {
        consentCallback.Invoke();
        return;
    }
    engine::UserConsent* consent = engine::UserConsent::Current();
    if (!consent) {
        engine::Log::Error("no consent module; the consent step cannot run");
        errorCallback.Invoke();
        return;
    }
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    engine::Ref<CMP> self = this;
    consent->Update(parameters, [self](const std::optional<engine::ConsentFormError>& error) {
        if (self) self->onConsentInfoUpdated(error);
    });
}

void CMP::onConsentInfoUpdated(const std::optional<engine::ConsentFormError>& error) {
    engine::UserConsent* consent = engine::UserConsent::Current();
    if (error || !consent) {
        engine::Log::Error(error ? error->message : "the consent module went away during its update");
        errorCallback.Invoke();
        return;
    }
    engine::Ref<CMP> self = this;
    consent->LoadForm([self](std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentFormError>& loadError) {
        if (self) self->onLoadConsentForm(std::move(form), loadError);
    });
}

void CMP::onLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentFormError>& error) {
    if (error || !form) {
        engine::Log::Error(error ? error->message : "the consent module offered no form");
        errorCallback.Invoke();
        return;
    }
    form_ = std::move(form);
    engine::Ref<CMP> self = this;
    form_->Show([self](const std::optional<engine::ConsentFormError>& dismissError) {
        if (self) self->onShowForm(dismissError);
    });
}

void CMP::onShowForm(const std::optional<engine::ConsentFormError>& error) {
    if (!error) engine::PlayerSettings::Current().SetInt(consentKey, 1);
    consentCallback.Invoke();
}

void CMP::Reflect(engine::TypeBuilder<CMP>& t) {
    t.Field("consentCallback", &CMP::consentCallback).Field("errorCallback", &CMP::errorCallback);
}


}  // namespace VEXA
