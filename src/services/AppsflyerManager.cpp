/*
 * Sends named events with a single key and value each, and works out the reported share of an
 * advert's amount. The public senders meet in the three-argument Send, which refills a static map
 * without a lock, so sends must not overlap.
 */
#include "services/AppsflyerManager.h"

#include <cstdio>

#include "platform/sdk/Attribution.h"
#include "services/VexaEvents.h"

namespace VEXA {

void AppsflyerManager::SendClickInter() { Send(VexaEvents::AF_INTER_CLICKED); }
void AppsflyerManager::SendInterReady() { Send(VexaEvents::AF_INTERS_LOADED); }
void AppsflyerManager::SendInterDisplayed() { Send(VexaEvents::AF_INTER_DISPLAYED); }
void AppsflyerManager::SendClickRewarded() { Send(VexaEvents::AF_REWARD_CLICKED); }
void AppsflyerManager::SendRewardedReady() { Send(VexaEvents::AF_REWARD_LOADED); }
void AppsflyerManager::SendRewardedDisplayed() { Send(VexaEvents::AF_REWARD_DISPLAYED); }
void AppsflyerManager::SendLevelAchieved(int level) { Send(VexaEvents::AF_LEVEL_ACHIEVED, "af_level", std::to_string(level)); }

std::string AppsflyerManager::GetAppsflyerRevenue(double amount) {
    // Fifteen significant digits, as a decimal amount prints: 0.0012 gives 0.000756, not 0.0007559999...
    char text[32];
    // Results below 0.0001 come out in exponent form: an amount of 0.0001 gives 6.3e-05.
    std::snprintf(text, sizeof text, "%.15g", amount * kRevenueShare);
    return text;
}

void AppsflyerManager::Send(const char* eventName) { Send(eventName, eventName, ""); }

void AppsflyerManager::Send(const char* eventName, const std::string& key, const std::string& value) {
    eventsSend.clear();
    eventsSend.emplace_back(key, value);
    // With no service the event is dropped without a log line, though eventsSend still holds its
    // entry.
    if (engine::Attribution* service = engine::Attribution::Current()) service->SendEvent(eventName, eventsSend);
}

}  // namespace VEXA
