#pragma once
// The consent step, once per install: on its first frame, unless consent was given before, it
// updates the consent information, loads and shows the consent form and remembers an error-free
// dismissal. It ends in one of two content events: consentCallback when the step is over,
// errorCallback when it fails before the form shows (the next run then asks again), or when the
// consent module has not answered within TimeoutSeconds of real time (its late answers are then
// ignored), so a module that never answers cannot hold the game on its loading screen.
#include <memory>
#include <optional>
#include <string>

#include "platform/content/Event.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/sdk/UserConsent.h"

namespace VEXA {

class CMP : public engine::Behaviour {
public:
    static constexpr const char* consentKey = "googleconsent";  // stored as 1 after an error-free dismissal
    static constexpr float TimeoutSeconds = 10;                 // for the update and the form's load, not for the player

    engine::Event consentCallback;  /// Run when the consent step is over: consent stored earlier, or the form dismissed.
    engine::Event errorCallback;    /// Run when the consent step fails before the form shows.

    void Start() override;  // consentCallback at once when consent is stored, else the consent flow

    static void Reflect(engine::TypeBuilder<CMP>& t);

private:
    engine::Routine timeout();  // errorCallback once TimeoutSeconds pass before the form shows
    void fail(const std::string& error);  // logs it, ends the step with errorCallback
    void onConsentInfoUpdated(const std::optional<engine::ConsentFormError>& error);
    void onLoadConsentForm(std::shared_ptr<engine::ConsentForm> form, const std::optional<engine::ConsentFormError>& error);
    void onShowForm(const std::optional<engine::ConsentFormError>& error);

    std::shared_ptr<engine::ConsentForm> form_;  // kept while it is shown
    engine::RoutineHandle timeout_{};            // running until the form shows or the step fails
    bool failed_ = false;                        // errorCallback ran: later answers are ignored
};

}  // namespace VEXA
