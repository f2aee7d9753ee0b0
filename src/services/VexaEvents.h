/*
 * Holds event names as compile-time strings, grouped into interstitial, rewarded and level events.
 * The upper-case values match their identifiers, but the af_ values don't always, so read the
 * string and not the constant's name when matching an event.
 */
#pragma once
// Names of the attribution events; the ones without a sender are kept for the dashboards that know them.

class VexaEvents {
public:
    static constexpr const char* CLICK_INTER_AD = "CLICK_INTER_AD";
    static constexpr const char* INTER_AD_AVAILABLE = "INTER_AD_AVAILABLE";
    static constexpr const char* INTER_AD_DISPLAYED = "INTER_AD_DISPLAYED";
    // The text differs from the identifier here; renaming the constant leaves the event name
    // unchanged, editing the string does not.
    static constexpr const char* AF_INTER_CLICKED = "af_inters_logicgame";
    static constexpr const char* AF_INTERS_LOADED = "af_inters_successfullyloaded";
    static constexpr const char* AF_INTER_DISPLAYED = "af_inters_displayed";
    static constexpr const char* CLICK_REWARDED = "CLICK_REWARDED";
    static constexpr const char* REWARDED_AVAILABLE = "REWARDED_AVAILABLE";
    static constexpr const char* REWARDED_DISPLAYED = "REWARDED_DISPLAYED";
    static constexpr const char* AF_REWARD_CLICKED = "af_rewarded_logicgame";
    static constexpr const char* AF_REWARD_LOADED = "af_rewarded_successfullyloaded";
    static constexpr const char* AF_REWARD_DISPLAYED = "af_rewarded_displayed";
    static constexpr const char* AF_LEVEL_ACHIEVED = "af_level_achieved";
};
