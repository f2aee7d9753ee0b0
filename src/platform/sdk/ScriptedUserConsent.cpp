/*
 * Keeps the completion handlers for the update, form load and load-and-show requests in one slot
 * each, and a form's dismissal handler in the form itself. Each answer method empties its slot and
 * then runs the handler, and throws std::logic_error when the slot is empty. No answer changes
 * `status`, so a test sets it before answering if the handler will read it.
 */
#include "platform/sdk/ScriptedUserConsent.h"

#include <stdexcept>
#include <utility>

namespace engine {

namespace {

template <class F>
F Take(F& waiting, const char* what) {
    if (!waiting) throw std::logic_error(std::string("no ") + what + " is waiting");
    // The slot is empty before the caller runs the handler, so the handler may make the same
    // request again.
    return std::exchange(waiting, nullptr);
}

}  // namespace

void ScriptedConsentForm::Show(ConsentDone onDismissed) {
    ++shows;
    dismissed = std::move(onDismissed);
}

ScriptedUserConsent::ScriptedUserConsent() { UserConsent::SetCurrent(this); }

ScriptedUserConsent::~ScriptedUserConsent() {
    if (UserConsent::Current() == this) UserConsent::SetCurrent(nullptr);
}

void ScriptedUserConsent::AnswerUpdate(const std::optional<ConsentFormError>& error) {
    Take(updateDone_, "consent information update")(error);
}

std::shared_ptr<ScriptedConsentForm> ScriptedUserConsent::AnswerLoadForm() {
    ConsentFormLoaded done = Take(loadDone_, "form load");
    // Stored before the handler runs, so DismissForm already refers to this form if the handler
    // shows it at once.
    form = std::make_shared<ScriptedConsentForm>();
    done(form, std::nullopt);
    return form;
}

void ScriptedUserConsent::FailLoadForm(const ConsentFormError& error) { Take(loadDone_, "form load")(nullptr, error); }

void ScriptedUserConsent::DismissForm(const std::optional<ConsentFormError>& error) {
    if (!form) throw std::logic_error("no consent form was handed out");
    // Throws too when the form was handed out but not shown, or was already dismissed, as no
    // handler waits then.
    Take(form->dismissed, "form dismissal")(error);
}

void ScriptedUserConsent::AnswerLoadAndShow(const std::optional<ConsentFormError>& error) {
    Take(loadAndShowDone_, "load-and-show")(error);
}

void ScriptedUserConsent::Update(const ConsentRequestParameters& parameters, ConsentDone done) {
    updates.push_back(parameters);
    updateDone_ = std::move(done);
}

void ScriptedUserConsent::LoadForm(ConsentFormLoaded done) {
    ++formLoads;
    loadDone_ = std::move(done);
}

void ScriptedUserConsent::LoadAndShowConsentFormIfRequired(ConsentDone dismissed) {
    ++loadAndShowCalls;
    loadAndShowDone_ = std::move(dismissed);
}

bool ScriptedUserConsent::CanRequestAds() const {
    // With the initial Unknown status this is false.
    return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

}  // namespace engine
