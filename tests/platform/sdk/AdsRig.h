#pragma once
// The simulated advert SDKs driven frame by frame without a runtime: each frame advances them by
// a fixed step and then runs what reached the Dispatcher, as the start of the next frame does.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/Dispatcher.h"
#include "platform/sdk/SimulatedAds.h"

namespace adstest {

using namespace engine;

constexpr double kStep = 0.25;  // exact in binary, so times add up without drift

inline AdSimulationSettings Settings(double fill, double load = 1, double countdown = 5) {
    AdSimulationSettings settings;
    settings.fillRate = fill;
    settings.loadSeconds = load;
    settings.countdownSeconds = countdown;
    return settings;
}

class AdsRig {
public:
    explicit AdsRig(const AdSimulationSettings& settings, bool headless = false, uint32_t seed = 7) : ads(settings, seed, headless) {
        Dispatcher::Clear();
    }
    ~AdsRig() { Dispatcher::Clear(); }

    SimulatedAds ads;

    void Frame() {
        ads.Advance(kStep);
        Dispatcher::RunPending();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    static int FramesFor(double seconds) { return static_cast<int>(seconds / kStep); }
};

}  // namespace adstest
