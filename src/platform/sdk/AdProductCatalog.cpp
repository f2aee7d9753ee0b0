/*
 * Keeps a fixed table of products and lends it out as a read-only view, without copying.
 */
#include "platform/sdk/AdProductCatalog.h"

#include <array>

namespace engine {

std::span<const AdProduct> AdProductCatalog() {
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // after the function returns. The array's size is written out, so a sixth product needs the 5
    // raised too.
    static const std::array<AdProduct, 5> products{{
        {"Pancake Pilot", "Flip stacks sky-high, then land!", "art/ads/pancake_pilot.svg", "Play now",
         Color::FromHex(0xE8702AFF), Color::FromHex(0xFFF1E0FF)},
        {"Sproutling", "Grow a tiny garden, tap by tap.", "art/ads/sproutling.svg", "Install", Color::FromHex(0x2F9E55FF),
         Color::FromHex(0xE9F8EAFF)},
        {"Snailspeed Rally", "The slowest race you'll ever win.", "art/ads/snailspeed_rally.svg", "Play now",
         Color::FromHex(0x7B4FC9FF), Color::FromHex(0xF1EAFBFF)},
        {"Puddle Letters", "Calm word puzzles by the water.", "art/ads/puddle_letters.svg", "Play now",
         Color::FromHex(0x1F7FC4FF), Color::FromHex(0xE4F2FCFF)},
        {"Drizzlecast", "Tomorrow's sky, hour by hour.", "art/ads/drizzlecast.svg", "Install", Color::FromHex(0x2A9DB0FF),
         Color::FromHex(0xE3F6F8FF)},
    }};
    return products;
}

}  // namespace engine
