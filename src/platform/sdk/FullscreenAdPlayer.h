#pragma once
// The full-screen advert on the simulated phone: at most one at a time, with a countdown. A
// rewarded advert earns its reward when the countdown ends; closing it earlier earns nothing.
// Headless nobody presses close, so an advert closes itself when its countdown ends. Main thread.
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/AdCreative.h"

namespace engine {

struct FullscreenAd {
    AdCreative creative;                  /// Shown on the card.
    bool rewarded = false;
    std::function<void()> countdownDone;  /// The reward, for a rewarded advert; may be empty.
    std::function<void()> closed;         /// After the card is gone.
    std::function<void()> clicked;        /// The player tapped the advert; may be empty.
};

class FullscreenAdPlayer {
public:
    FullscreenAdPlayer(double countdownSeconds, bool closesItself);

    bool Show(FullscreenAd ad);     // false, and nothing shown, while another is on screen
    bool showing() const { return ad_.has_value(); }
    const FullscreenAd* current() const { return ad_ ? &*ad_ : nullptr; }
    double secondsLeft() const { return secondsLeft_; }   // of the countdown; 0 once it ended
    bool countdownEnded() const { return ad_ && secondsLeft_ <= 0; }

    void Advance(double seconds);   // runs the countdown; at its end the reward, and headless the close
    void Close();                   // the close button; no reward when the countdown has not ended
    void Click();                   // the advert itself is tapped

private:
    double countdownSeconds_;
    bool closesItself_;
    std::optional<FullscreenAd> ad_;
    double secondsLeft_ = 0;
};

}  // namespace engine
