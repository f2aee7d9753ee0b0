#pragma once
// Reports advert revenue to the attribution service's ad-revenue module, which it starts when
// it first runs.
#include <string>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/sdk/GmaAdValue.h"
#include "platform/sdk/MaxAdInfo.h"

class AFAdRevenue : public engine::Behaviour {
public:
    void Start() override;  // starts the ad-revenue module

    /// A first-SDK advert's revenue, in US dollars, with the ten entries of its map;
    /// countryCode is that SDK's configured country.
    void LogAdRevenue(const engine::MaxAdInfo& adInfo, const std::string& countryCode);
    /// A second-SDK paid event ("GMA_InterAd" or "GMA_AppOpenAd"): the micro-unit amount is
    /// reported as it is, in "USD", whatever the value's own currency.
    void LogAdRevenue(const engine::GmaAdValue& value, const std::string& adFormat);

    static void Reflect(engine::TypeBuilder<AFAdRevenue>& t);
};
