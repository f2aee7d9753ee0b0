/*
 * Translates dependency statuses to and from their names, reads a stored text as a number or a
 * boolean at each call, and keeps the unowned pointer to the installed service.
 */
#include "platform/sdk/RemoteConfig.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

RemoteConfig* current = nullptr;

// Both lookups walk this table, so a new status needs a row and a larger array size; without a row
// it is named "UnavailableOther" and its own name does not parse.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kStatusNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned because tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    for (const auto& [value, name] : kStatusNames)
        if (value == status) return name;
    return "UnavailableOther";
}

std::optional<DependencyStatus> ParseDependencyStatus(std::string_view name) {
    for (const auto& [value, known] : kStatusNames)
        if (known == name) return value;
    return std::nullopt;
}

std::optional<int64_t> RemoteValue::LongValue() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    auto [stop, ec] = std::from_chars(text_.data(), end, value);
    // Parsing stops at the first character that does not fit, so the whole text must be used up:
    // "12a" yields 12 but stops at the "a" and gives nothing. "-5" is accepted, while a leading
    // space, a plus sign or a number beyond 64 bits is not.
    if (text_.empty() || ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<bool> RemoteValue::BooleanValue() const {
    // Lowered once, then compared whole: "YES" is true, while "2" is in neither list and gives
    // nothing.
    const std::string lower = Lower(text_);
    for (std::string_view yes : {"1", "true", "t", "yes", "y", "on"})
        if (lower == yes) return true;
    for (std::string_view no : {"0", "false", "f", "no", "n", "off", ""})
        if (lower == no) return false;
    return std::nullopt;
}

RemoteConfig* RemoteConfig::Current() { return current; }
void RemoteConfig::SetCurrent(RemoteConfig* service) { current = service; }

}  // namespace engine
