/*
 * Turns a paid advert from either SDK into one report: a network name, the mediation, an amount
 * and a text map. Both LogAdRevenue overloads end in Report, which looks up the current service on
 * each call, so nothing is kept between them. Without a service, a warning is logged and the
 * revenue is dropped, not queued.
 */
#include "services/AFAdRevenue.h"

#include <charconv>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/sdk/AdRevenue.h"

namespace {

constexpr double kMicrosPerUnit = 1e6;

// The shortest text that reads back as the same number, as the device prints it: 0.0012 stays 0.0012.
std::string NumberText(double value) {
    // The shortest text of a double takes at most 24 characters, so the buffer suffices and ec
    // needs no check. Small amounts take exponent form when that is shorter: 0.00001 gives 1e-05.
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

void Report(const std::string& monetizationNetwork, engine::MediationNetwork mediation, double revenue,
            const engine::TextMap& values) {
    if (engine::AdRevenue* service = engine::AdRevenue::Current())
        service->LogAdRevenue(monetizationNetwork, mediation, revenue, "USD", values);
    else
        engine::Log::Warning("no ad-revenue service; revenue of " + monetizationNetwork + " not reported");
}

}  // namespace

void AFAdRevenue::Start() {
    if (engine::AdRevenue* service = engine::AdRevenue::Current())
        service->Start();
    else
        engine::Log::Warning("no ad-revenue service to start");
}

void AFAdRevenue::LogAdRevenue(const engine::MaxAdInfo& adInfo, const std::string& countryCode) {
    const engine::TextMap values{
        {"ad_unit_name", adInfo.adUnitIdentifier},
        {"ad_format", adInfo.adFormat},
        {"network_name", adInfo.networkName},
        {"network_placement", adInfo.networkPlacement},
        {"placement", adInfo.placement},
        {"creative_id", adInfo.creativeIdentifier},
        {"dspName", adInfo.dspName},
        {"revenue", NumberText(adInfo.revenue)},
        {"revenue_precision", adInfo.revenuePrecision},
        {"country", countryCode},
    };
    // The amount goes out twice, as a number and as the map's revenue text, both from
    // adInfo.revenue.
    Report(adInfo.networkName, engine::MediationNetwork::ApplovinMax, adInfo.revenue, values);
}

void AFAdRevenue::LogAdRevenue(const engine::GmaAdValue& value, const std::string& adFormat) {
    // The second SDK pays in micro-units; attribution takes whole currency units, as the first SDK reports.
    const double revenue = static_cast<double>(value.value) / kMicrosPerUnit;
    // For a value of 1500, revenue is 0.0015 and the map holds the text 0.0015.
    const engine::TextMap values{
        {"ad_format", adFormat},
        {"revenue", NumberText(revenue)},
        {"revenue_precision", engine::GmaPrecisionTypeName(value.precision)},
    };
    Report("GMA", engine::MediationNetwork::GoogleAdmob, revenue, values);
}

void AFAdRevenue::Reflect(engine::TypeBuilder<AFAdRevenue>&) {}
