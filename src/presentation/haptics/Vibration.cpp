/*
 * Forwards vibration requests to the platform call, narrowing the length to int, and answers the
 * queries with constants.
 */
#include "presentation/haptics/Vibration.h"

#include "platform/sdk/Platform.h"

namespace {
constexpr long kDefaultMilliseconds = 400;  // the handheld default buzz
}

void Vibration::Vibrate() { engine::Platform::Vibrate(int(kDefaultMilliseconds)); }

void Vibration::Vibrate(long milliseconds) { engine::Platform::Vibrate(int(milliseconds)); }

// Both arguments are ignored, so even an empty pattern gives the default buzz.
void Vibration::Vibrate(const std::vector<long>&, int) { Vibrate(); }

void Vibration::Cancel() {}

bool Vibration::HasVibrator() { return true; }

bool Vibration::isAndroid() { return false; }
