#pragma once
// The consent module of the desktop game. The information update and the form's load each take
// AnswerSeconds (its own time, not the adverts' load time) and the update fails while the device
// is offline, as the real one does; the form is the in-game
// ConsentDialog, and either answer counts as a choice made. Every completion comes from the
// network's callback thread through the Dispatcher, on the main thread.
#include <functional>

#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/SimulatedAdNetwork.h"
#include "platform/sdk/UserConsent.h"

namespace engine {

class SimulatedUserConsent : public UserConsent {
public:
    /// online answers whether the device can reach the network (Platform::internetReachable).
    static constexpr double AnswerSeconds = 0.5;

    SimulatedUserConsent(SimulatedAdNetwork& network, ConsentDialog& dialog, std::function<bool()> online);

    void Update(const ConsentRequestParameters& parameters, ConsentDone done) override;
    void LoadForm(ConsentFormLoaded done) override;
    void LoadAndShowConsentFormIfRequired(ConsentDone dismissed) override;
    ConsentStatus Status() const override { return status_; }
    bool CanRequestAds() const override;

    void ShowForm(ConsentDone dismissed);  // the dialog; its answer sets the status

private:
    SimulatedAdNetwork& network_;
    ConsentDialog& dialog_;
    std::function<bool()> online_;
    ConsentStatus status_ = ConsentStatus::Unknown;
};

}  // namespace engine
