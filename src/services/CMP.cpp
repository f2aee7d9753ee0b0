/*
 * Runs the consent flow as a chain of callbacks: Start requests the update, its answer loads the
 * form, and the loaded form is shown until it is dismissed. The steps share failed_ and timeout_.
 * Whichever comes first, an error or the time limit, goes through fail, and a later update or load
 * answer finds failed_ set and returns.
 */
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
        fail("no consent module; the consent step cannot run");
        return;
    }
    // The clock starts before the request, so that an answer arriving inside Update already finds
    // a handle to stop.
    timeout_ = StartRoutine(timeout());
    engine::ConsentRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    engine::Ref<CMP> self = this;
    consent->Update(parameters, [self](const std::optional<engine::ConsentFormError>& error) {
        if (self) self->onConsentInfoUpdated(error);
    });
}

engine::Routine CMP::timeout() {
    co_await engine::WaitRealtime{TimeoutSeconds};
    // Cleared first because fail stops a routine whose handle is still set, and here that would be
    // the one running.
    timeout_ = {};
    fail("the consent module did not answer within " + std::to_string(static_cast<int>(TimeoutSeconds)) + " s");
}

void CMP::fail(const std::string& error) {
    if (timeout_) StopRoutine(timeout_);
    timeout_ = {};
    failed_ = true;
    engine::Log::Error(error);
    errorCallback.Invoke();
}

void CMP::onConsentInfoUpdated(const std::optional<engine::ConsentFormError>& error) {
    if (failed_) return;
    engine::UserConsent* consent = engine::UserConsent::Current();
    if (error || !consent) {
        fail(error ? error->message : "the consent module went away during its update");
        return;
    }
    engine::Ref<CMP> self = this;
    consent->LoadForm([self](std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentFormError>& loadError) {
        if (self) self->onLoadConsentForm(std::move(form), loadError);
    });
}

void CMP::onLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentFormError>& error) {
    if (failed_) return;
    // A missing form without an error counts as a failure too, so Show is not called on null.
    if (error || !form) {
        fail(error ? error->message : "the consent module offered no form");
        return;
    }
    // The player takes as long as they like to answer.
    if (timeout_) StopRoutine(timeout_);
    timeout_ = {};
    form_ = std::move(form);
    engine::Ref<CMP> self = this;
    form_->Show([self](const std::optional<engine::ConsentFormError>& dismissError) {
        if (self) self->onShowForm(dismissError);
    });
}

void CMP::onShowForm(const std::optional<engine::ConsentFormError>& error) {
    // After a dismissal error the key stays absent, so the next run asks again, yet
    // consentCallback still runs and the game goes on.
    if (!error) engine::PlayerSettings::Current().SetInt(consentKey, 1);
    consentCallback.Invoke();
}

void CMP::Reflect(engine::TypeBuilder<CMP>& t) {
    t.Field("consentCallback", &CMP::consentCallback).Field("errorCallback", &CMP::errorCallback);
}
}  // namespace VEXA
