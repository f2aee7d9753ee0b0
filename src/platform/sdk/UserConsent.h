#pragma once
// The consent module of the second advert SDK: updating the consent information, and loading and
// showing the consent form. Every completion runs on the main thread: a backend moves its answers
// there (through the Dispatcher) before calling them. Calls are main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct ConsentFormError {
    int errorCode = 0;
    std::string message;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* ConsentStatusName(ConsentStatus status);  // "Unknown", "NotRequired", "Required", "Obtained"

using ConsentDone = std::function<void(const std::optional<ConsentFormError>& error)>;  // no error: it went well

/// A loaded consent form.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(ConsentDone dismissed) = 0;  // dismissed runs when the player closes it
};

using ConsentFormLoaded = std::function<void(std::shared_ptr<ConsentForm> form, const std::optional<ConsentFormError>& error)>;

class UserConsent {
public:
    virtual ~UserConsent() = default;

    virtual void Update(const ConsentRequestParameters& parameters, ConsentDone done) = 0;  // the information update
    virtual void LoadForm(ConsentFormLoaded done) = 0;                                      // a form, or an error
    virtual void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) = 0;               // at once when not required
    virtual ConsentStatus Status() const = 0;                                               // as of the last update
    virtual bool CanRequestAds() const = 0;                                                 // obtained or not required

    static UserConsent* Current();                // the installed module; nullptr for none
    static void SetCurrent(UserConsent* module);  // nullptr to uninstall
};

}  // namespace engine
