#pragma once
// How the desktop game's simulated advert networks behave: how often a load is filled, how long
// a load takes and how long a full-screen advert counts down. Read from the --ads flag.
#include <stdexcept>
#include <string_view>

namespace engine {

struct AdSimulationError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

struct AdSimulationSettings {
    double fillRate = 1;          /// Share of loads that get an advert, 0..1.
    double loadSeconds = 1;       /// Seconds of real time a load (and the SDK start) takes.
    double countdownSeconds = 5;  /// Seconds a full-screen advert runs before it can grant its reward.

    /// Comma-separated items: "fill=F" (0..1), "load=S" (seconds, at least 0) and "fail" (fill=0),
    /// e.g. "fill=0.8,load=2". Throws AdSimulationError naming the bad item.
    static AdSimulationSettings Parse(std::string_view text);
};

}  // namespace engine
