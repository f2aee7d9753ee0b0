/*
 * Advances the adverts by unscaled frame time, so time scaling cannot slow them.
 */
#include "platform/sdk/SimulatedAdsModule.h"

#include "platform/core/Time.h"
#include "platform/sdk/SimulatedAds.h"

namespace engine {

void SimulatedAdsModule::FinishFrame() { ads_.Advance(Time::unscaledDeltaTime); }

}  // namespace engine
