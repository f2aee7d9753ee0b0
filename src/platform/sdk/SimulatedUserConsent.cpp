/*
 * Plays the consent flow as a small state machine over status_: a successful Update turns Unknown
 * into Required, and an answered dialog makes it Obtained. Completions reach the caller through
 * the network object, by After where a step takes time and by Answer otherwise.
 */
#include "platform/sdk/SimulatedUserConsent.h"

#include "platform/core/Log.h"
#include "platform/sdk/SimulatedConsentForm.h"

namespace engine {

namespace {
constexpr int kInternalError = 1;
constexpr int kNetworkError = 2;
}  // namespace

SimulatedUserConsent::SimulatedUserConsent(SimulatedAdNetwork& network, ConsentDialog& dialog, std::function<bool()> online)
    : network_(network), dialog_(dialog), online_(std::move(online)) {}

bool SimulatedUserConsent::CanRequestAds() const {
    return status_ == ConsentStatus::Obtained || status_ == ConsentStatus::NotRequired;
}

void SimulatedUserConsent::Update(const ConsentRequestParameters&, ConsentDone done) {
    network_.After(AnswerSeconds, [this, done = std::move(done)] {
        // Asked when the answer is due, not at the call, so going offline within that half second
        // fails the update and leaves status_ as it was.
        if (!online_()) {
            done(ConsentFormError{kNetworkError, "Error making request: the network is unreachable."});
            return;
        }
        // Only the first successful update changes the status, so a choice already made survives
        // later ones.
        if (status_ == ConsentStatus::Unknown) status_ = ConsentStatus::Required;
        done(std::nullopt);
    });
}

void SimulatedUserConsent::LoadForm(ConsentFormLoaded done) {
    network_.After(AnswerSeconds, [this, done = std::move(done)] {
        if (status_ == ConsentStatus::Unknown) {
            done(nullptr, ConsentFormError{kInternalError, "No available form: the consent information was not updated."});
            return;
        }
        done(std::make_shared<SimulatedConsentForm>(*this), std::nullopt);
    });
}

void SimulatedUserConsent::LoadAndShowConsentFormIfRequired(ConsentDone dismissed) {
    // Any status but Required, Unknown included, ends here with no form and no error.
    if (status_ != ConsentStatus::Required) {
        network_.Answer([dismissed = std::move(dismissed)] { dismissed(std::nullopt); });
        return;
    }
    network_.After(AnswerSeconds, [this, dismissed = std::move(dismissed)]() mutable { ShowForm(std::move(dismissed)); });
}

void SimulatedUserConsent::ShowForm(ConsentDone dismissed) {
    // The callback is copied into the dialog's answer because the refusal branch below needs it
    // too.
    const bool opened = dialog_.Open([this, dismissed](bool accepted) {
        Log::Info(std::string("consent form ") + (accepted ? "accepted" : "declined"));
        // Declining counts as well: CanRequestAds is true after either answer.
        status_ = ConsentStatus::Obtained;
        network_.Answer([dismissed] { dismissed(std::nullopt); });
    });
    if (!opened)
        network_.Answer([dismissed] { dismissed(ConsentFormError{kInternalError, "A consent form is already on screen."}); });
}

}  // namespace engine
