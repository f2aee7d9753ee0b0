#pragma once
// What the mediation SDK tells about a shown advert, as its revenue callbacks carry it.
#include <string>

namespace engine {

struct MaxAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    std::string dspName;             /// The demand source.
    double revenue = 0;              /// US dollars.
    std::string revenuePrecision;
};

}  // namespace engine
