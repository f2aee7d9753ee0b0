/*
 * Stands in for the mediation SDK by turning requests into lines of text in one list, which a test
 * then searches. Loading, showing and initialising cause no event and no change of readiness: the
 * test fills the ready sets, calls FireInitialized and raises the other events itself. Ready
 * checks, IsInitialized and Configuration only read state and leave no line in the list.
 */
#include "platform/sdk/ScriptedMediationAds.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {

// %g drops trailing zeros, so a black at half alpha reads "0,0,0,0.5". It writes at most 13
// characters a number, so four of them with three commas and the terminator need 56 of the 64
// bytes.
std::string ColorText(Color c) {
    char text[64];
    std::snprintf(text, sizeof text, "%g,%g,%g,%g", c.r, c.g, c.b, c.a);
    return text;
}

}  // namespace

ScriptedMediationAds::ScriptedMediationAds() { MediationAds::SetCurrent(this); }

ScriptedMediationAds::~ScriptedMediationAds() {
    // A fake created later may have taken the slot, and it must stay installed.
    if (MediationAds::Current() == this) MediationAds::SetCurrent(nullptr);
}

void ScriptedMediationAds::FireInitialized() {
    // Set before the event is raised, so a handler that asks IsInitialized or Configuration
    // already sees the finished state.
    initialized_ = true;
    initialized.Raise(configuration);
}

bool ScriptedMediationAds::CalledWith(const std::string& call) const {
    // Matches whole lines only: "LoadInterstitial" does not match "LoadInterstitial unit-1". It
    // tells neither how often nor when the call came.
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

void ScriptedMediationAds::SetSdkKey(const std::string& key) { calls.push_back("SetSdkKey " + key); }
void ScriptedMediationAds::SetVerboseLogging(bool enabled) {
    calls.push_back(std::string("SetVerboseLogging ") + (enabled ? "true" : "false"));
}
void ScriptedMediationAds::SetCreativeDebuggerEnabled(bool enabled) {
    calls.push_back(std::string("SetCreativeDebuggerEnabled ") + (enabled ? "true" : "false"));
}
// Only records the request; the SDK stays uninitialised until the test calls FireInitialized.
void ScriptedMediationAds::Initialize() { calls.push_back("Initialize"); }

MediationConfiguration ScriptedMediationAds::Configuration() const {
    // Before FireInitialized the caller gets a default-built configuration, even if the test has
    // already changed the `configuration` field.
    return initialized_ ? configuration : MediationConfiguration{};
}

void ScriptedMediationAds::LoadInterstitial(const std::string& adUnitId) { calls.push_back("LoadInterstitial " + adUnitId); }
bool ScriptedMediationAds::IsInterstitialReady(const std::string& adUnitId) const {
    return readyInterstitials.contains(adUnitId);
}
void ScriptedMediationAds::ShowInterstitial(const std::string& adUnitId) {
    calls.push_back("ShowInterstitial " + adUnitId);
    // Uses up the advert, so the next ready check is false until the test inserts the unit again.
    // The show is recorded even for a unit that was not ready, and erasing an absent unit does
    // nothing.
    readyInterstitials.erase(adUnitId);
}

void ScriptedMediationAds::LoadRewardedAd(const std::string& adUnitId) { calls.push_back("LoadRewardedAd " + adUnitId); }
bool ScriptedMediationAds::IsRewardedAdReady(const std::string& adUnitId) const { return readyRewardedAds.contains(adUnitId); }
void ScriptedMediationAds::ShowRewardedAd(const std::string& adUnitId) {
    calls.push_back("ShowRewardedAd " + adUnitId);
    // Rewarded units have a set of their own, so this leaves an interstitial with the same id
    // ready.
    readyRewardedAds.erase(adUnitId);
}

void ScriptedMediationAds::CreateBanner(const std::string& adUnitId, AdPosition position) {
    calls.push_back("CreateBanner " + adUnitId + " " + AdPositionName(position));
}
void ScriptedMediationAds::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    calls.push_back("SetBannerExtraParameter " + adUnitId + " " + key + "=" + value);
}
void ScriptedMediationAds::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    calls.push_back("SetBannerBackgroundColor " + adUnitId + " " + ColorText(color));
}
// Visibility is not tracked; a test works it out from the order of the show and hide lines.
void ScriptedMediationAds::ShowBanner(const std::string& adUnitId) { calls.push_back("ShowBanner " + adUnitId); }
void ScriptedMediationAds::HideBanner(const std::string& adUnitId) { calls.push_back("HideBanner " + adUnitId); }

void ScriptedMediationAds::CreateMRec(const std::string& adUnitId, AdPosition position) {
    calls.push_back("CreateMRec " + adUnitId + " " + AdPositionName(position));
}
void ScriptedMediationAds::SetMRecExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    calls.push_back("SetMRecExtraParameter " + adUnitId + " " + key + "=" + value);
}
void ScriptedMediationAds::ShowMRec(const std::string& adUnitId) { calls.push_back("ShowMRec " + adUnitId); }
void ScriptedMediationAds::HideMRec(const std::string& adUnitId) { calls.push_back("HideMRec " + adUnitId); }
void ScriptedMediationAds::StartMRecAutoRefresh(const std::string& adUnitId) { calls.push_back("StartMRecAutoRefresh " + adUnitId); }
void ScriptedMediationAds::StopMRecAutoRefresh(const std::string& adUnitId) { calls.push_back("StopMRecAutoRefresh " + adUnitId); }

}  // namespace engine
