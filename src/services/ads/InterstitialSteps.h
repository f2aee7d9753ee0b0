#pragma once
// The steps both interstitial controllers (and the rewarded one, for its continuation) take at
// the end of an advert, kept in one place so every continuation runs exactly once.
#include <functional>

namespace VEXA {

/// Runs the held continuation, if any, after forgetting it: one that asks for another advert may
/// hold a new continuation without losing it.
void RunAndForget(std::function<void()>& continuation);

/// When the announcement screen is up for this request (preinter set), clears the flag and hides it.
void HidePreInter(bool& preinter);

}  // namespace VEXA
