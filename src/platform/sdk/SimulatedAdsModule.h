#pragma once
// Moves the simulated advert SDKs on by each frame's real time, at the end of the frame, so
// their answers reach the game at the start of the next one.
#include "platform/core/RuntimeModule.h"

namespace engine {

class SimulatedAds;

class SimulatedAdsModule final : public RuntimeModule {
public:
    explicit SimulatedAdsModule(SimulatedAds& ads) : ads_(ads) {}  // ads must outlive the runtime's frames

    void FinishFrame() override;

private:
    SimulatedAds& ads_;
};

}  // namespace engine
