#pragma once
// What the simulated advert SDKs share: their settings, a clock advanced from the frame (real
// time, so adverts keep loading while the game is paused), seeded draws of fill, revenue,
// network and advertised product, and the callback thread through which every answer reaches the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/sdk/AdCreative.h"
#include "platform/sdk/AdSimulationSettings.h"
#include "platform/sdk/SdkCallbackThread.h"

namespace engine {

class SimulatedAdNetwork {
public:
    SimulatedAdNetwork(const AdSimulationSettings& settings, uint32_t seed);
    ~SimulatedAdNetwork();  // answers still waiting, here or at the Dispatcher, are dropped
    SimulatedAdNetwork(const SimulatedAdNetwork&) = delete;
    SimulatedAdNetwork& operator=(const SimulatedAdNetwork&) = delete;

    const AdSimulationSettings& settings() const { return settings_; }
    std::thread::id callbackThread() const { return callbacks_.id(); }

    void After(double seconds, std::function<void()> answer);  // runs on the main thread, the frame after that much time
    void Answer(std::function<void()> answer);                 // runs on the main thread at the next frame
    void Advance(double seconds);                              // main thread, once a frame: due answers go out

    bool DrawFill();          // whether a load gets an advert, at the fill rate
    double DrawRevenue();     // US dollars, 0.0005..0.02
    std::string DrawNetwork();  // the name of the network that serves an advert
    std::string DrawCreativeId();  // "cr-" and six digits
    AdProduct DrawProduct();       // what a loaded advert shows, from the made-up catalogue

private:
    struct Timer {
        double due;
        uint64_t order;
        std::function<void()> answer;
    };
    std::function<void()> Guarded(std::function<void()> answer) const;  // dropped once this is gone

    AdSimulationSettings settings_;
    std::mt19937 random_;
    double now_ = 0;  // seconds advanced so far
    uint64_t nextOrder_ = 0;
    std::vector<Timer> timers_;
    std::vector<std::function<void()>> immediate_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    SdkCallbackThread callbacks_;
};

}  // namespace engine
