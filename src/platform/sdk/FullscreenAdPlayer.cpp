/*
 * Holds one advert in an optional and counts its time down; the countdown's end and the close
 * button share Close, so an advert's closed callback runs at most once.
 */
#include "platform/sdk/FullscreenAdPlayer.h"

#include <utility>

namespace engine {

FullscreenAdPlayer::FullscreenAdPlayer(double countdownSeconds, bool closesItself)
    : countdownSeconds_(countdownSeconds), closesItself_(closesItself) {}

bool FullscreenAdPlayer::Show(FullscreenAd ad) {
    if (ad_) return false;
    ad_ = std::move(ad);
    secondsLeft_ = countdownSeconds_;
    return true;
}

void FullscreenAdPlayer::Advance(double seconds) {
    if (!ad_ || secondsLeft_ <= 0) return;
    secondsLeft_ -= seconds;
    if (secondsLeft_ > 0) return;
    secondsLeft_ = 0;
    if (ad_->countdownDone) ad_->countdownDone();
    if (closesItself_) Close();
}

void FullscreenAdPlayer::Close() {
    if (!ad_) return;
    // Moved out before reset destroys it and called last, so the callback may already Show the
    // next advert.
    std::function<void()> closed = std::move(ad_->closed);
    ad_.reset();
    secondsLeft_ = 0;
    if (closed) closed();
}

void FullscreenAdPlayer::Click() {
    if (ad_ && ad_->clicked) ad_->clicked();
}

}  // namespace engine
