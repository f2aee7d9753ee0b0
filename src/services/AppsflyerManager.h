#pragma once
// The attribution events the game sends. Every send clears the one shared map, fills it and
// hands the event to the attribution service.
#include <string>

#include "platform/sdk/TextMap.h"

namespace VEXA {

class AppsflyerManager {
public:
    static inline engine::TextMap eventsSend;  // the last send's entries

    static void SendClickInter();              // "af_inters_logicgame"
    static void SendInterReady();              // "af_inters_successfullyloaded"
    static void SendInterDisplayed();          // "af_inters_displayed"
    static void SendClickRewarded();           // "af_rewarded_logicgame"
    static void SendRewardedReady();           // "af_rewarded_successfullyloaded"
    static void SendRewardedDisplayed();       // "af_rewarded_displayed"
    static void SendLevelAchieved(int level);  // "af_level_achieved" with "af_level" = level

    /// The share of an advert's revenue reported to attribution: what remains after the platform's
    /// and the mediation's cuts, as the account is set up.
    static constexpr double kRevenueShare = 0.63;
    static std::string GetAppsflyerRevenue(double amount);  // amount × kRevenueShare as decimal text

private:
    static void Send(const char* eventName);   // the event with its own name as the one, empty entry
    static void Send(const char* eventName, const std::string& key, const std::string& value);
};

}  // namespace VEXA
