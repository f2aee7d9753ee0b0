/*
 * Turns the advert simulation text into settings, one comma-separated item at a time from the
 * left. Each item is cut at its first equals sign and its number is checked by ParseNumber; the
 * first bad item throws, so no half-read settings come back. Items absent from the text keep their
 * defaults, and a later item overrides an earlier one.
 */
#include "platform/sdk/AdSimulationSettings.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine {

namespace {

double ParseNumber(std::string_view item, std::string_view text, double min, double max, const char* expected) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so comparing end with the text's end
    // rejects 0.8x. It also reads nan, which would pass both range comparisons without isfinite.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < min ||
        value > max)
        throw AdSimulationError("'" + std::string(item) + "': expected " + expected);
    return value;
}

}  // namespace

AdSimulationSettings AdSimulationSettings::Parse(std::string_view text) {
    if (text.empty()) throw AdSimulationError("empty: expected fill=F, load=S or fail");
    AdSimulationSettings settings;
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const size_t equals = item.find('=');
        const std::string_view key = item.substr(0, equals);
        const std::string_view value = equals == std::string_view::npos ? std::string_view{} : item.substr(equals + 1);
        if (item == "fail")
            settings.fillRate = 0;
        else if (key == "fill" && equals != std::string_view::npos)
            settings.fillRate = ParseNumber(item, value, 0, 1, "a fill rate from 0 to 1, such as fill=0.8");
        else if (key == "load" && equals != std::string_view::npos)
            settings.loadSeconds = ParseNumber(item, value, 0, 3600, "a load time in seconds from 0 to 3600, such as load=1.5");
        else
            throw AdSimulationError("'" + std::string(item) + "' is unknown (fill=F, load=S and fail are known)");
        if (comma == std::string_view::npos) break;
        // For fail,load=2 the comma is at 4, so 5 characters go and load=2 remains. A trailing
        // comma leaves an empty item, which is rejected.
        text.remove_prefix(comma + 1);
    }
    return settings;
}

}  // namespace engine
