#pragma once
// What a simulated advert shows: a made-up product, and the network that served it.
#include <string>

#include "platform/core/Math.h"

namespace engine {

struct AdProduct {
    std::string name;          /// "Pancake Pilot"
    std::string pitch;         /// One line under the name.
    std::string picture;       /// The SDK's own art, under the content root: "art/ads/pancake_pilot.svg".
    std::string callToAction;  /// The button's caption: "Install", "Play now".
    Color brand;               /// The button and the full-screen card's backdrop.
    Color backdrop;            /// Behind the picture and text in banners and medium rectangles.
};

struct AdCreative {
    std::string network;  /// Shown in the corner label, "Ad · network".
    AdProduct product;
};

}  // namespace engine
