#pragma once
// The consent module for tests: it records every call, keeps each completion waiting until the
// test answers it, and runs answers synchronously on the calling (main) thread. Installs itself
// while it lives.
#include <memory>
#include <optional>
#include <vector>

#include "platform/sdk/UserConsent.h"

namespace engine {

class ScriptedConsentForm : public ConsentForm {
public:
    int shows = 0;
    ConsentDone dismissed;  /// The waiting dismissal handler of the last Show.

    void Show(ConsentDone onDismissed) override;
};

class ScriptedUserConsent : public UserConsent {
public:
    ScriptedUserConsent();            // becomes the current module
    ~ScriptedUserConsent() override;  // uninstalls itself
    ScriptedUserConsent(const ScriptedUserConsent&) = delete;
    ScriptedUserConsent& operator=(const ScriptedUserConsent&) = delete;

    std::vector<ConsentRequestParameters> updates;  /// Each Update's parameters.
    int formLoads = 0;                               /// LoadForm calls.
    int loadAndShowCalls = 0;                        /// LoadAndShowConsentFormIfRequired calls.
    ConsentStatus status = ConsentStatus::Unknown;   /// Answered by Status.
    std::shared_ptr<ScriptedConsentForm> form;       /// The last form handed out.

    void AnswerUpdate(const std::optional<ConsentFormError>& error = std::nullopt);     // runs the waiting update handler
    std::shared_ptr<ScriptedConsentForm> AnswerLoadForm();                             // the waiting load gets a form
    void FailLoadForm(const ConsentFormError& error);                                  // the waiting load gets the error
    void DismissForm(const std::optional<ConsentFormError>& error = std::nullopt);      // the shown form closes
    void AnswerLoadAndShow(const std::optional<ConsentFormError>& error = std::nullopt);  // runs that waiting handler

    void Update(const ConsentRequestParameters& parameters, ConsentDone done) override;
    void LoadForm(ConsentFormLoaded done) override;
    void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) override;
    ConsentStatus Status() const override { return status; }
    bool CanRequestAds() const override;

private:
    ConsentDone updateDone_;
    ConsentFormLoaded loadDone_;
    ConsentDone loadAndShowDone_;
};

}  // namespace engine
