/*
 * Plays the second advert SDK by queueing each load with its callback until the test answers or
 * fails it. App-open and interstitial loads wait in separate queues, and each is answered oldest
 * first. A callback is taken out of its place before it runs, so it can start a new load or
 * initialisation from inside. Answering when nothing waits throws std::logic_error, which shows a
 * test that the expected request never came.
 */
#include "platform/sdk/ScriptedMobileAds.h"

#include <stdexcept>

#include "platform/core/Dispatcher.h"

namespace engine {

namespace {

// Moves the load out and erases it before the caller runs its callback; a callback that queues
// another load would otherwise change the vector while its element was in use. `kind` only fills
// in the message.
ScriptedMobileAds::WaitingLoad TakeOldest(std::vector<ScriptedMobileAds::WaitingLoad>& loads, const char* kind) {
    if (loads.empty()) throw std::logic_error(std::string("no ") + kind + " load is waiting");
    ScriptedMobileAds::WaitingLoad load = std::move(loads.front());
    loads.erase(loads.begin());
    return load;
}

}  // namespace

ScriptedMobileAds::ScriptedMobileAds() { MobileAds::SetCurrent(this); }

ScriptedMobileAds::~ScriptedMobileAds() {
    if (MobileAds::Current() == this) MobileAds::SetCurrent(nullptr);
}

void ScriptedMobileAds::CompleteInitialize() {
    if (!initializeDone_) throw std::logic_error("Initialize was not called");
    // Empties the member first, so a second call without a new Initialize throws instead of
    // running the handler twice.
    std::exchange(initializeDone_, nullptr)();
}

std::shared_ptr<ScriptedFullscreenAd> ScriptedMobileAds::AnswerAppOpenLoad() {
    WaitingLoad load = TakeOldest(appOpenLoads, "app-open");
    auto ad = std::make_shared<ScriptedFullscreenAd>(load.adUnitId);
    // A null error marks success. The test gets the same advert object as the callback, so it can
    // raise events on it and read its counters.
    load.done(ad, nullptr);
    return ad;
}

// The callback gets a pointer to the caller's error, which is only sure to be valid during this
// call.
void ScriptedMobileAds::FailAppOpenLoad(const MobileAdsError& error) { TakeOldest(appOpenLoads, "app-open").done(nullptr, &error); }

std::shared_ptr<ScriptedFullscreenAd> ScriptedMobileAds::AnswerInterstitialLoad() {
    WaitingLoad load = TakeOldest(interstitialLoads, "interstitial");
    auto ad = std::make_shared<ScriptedFullscreenAd>(load.adUnitId);
    load.done(ad, nullptr);
    return ad;
}

void ScriptedMobileAds::FailInterstitialLoad(const MobileAdsError& error) {
    TakeOldest(interstitialLoads, "interstitial").done(nullptr, &error);
}

void ScriptedMobileAds::Initialize(std::function<void()> done) {
    calls.push_back("Initialize");
    // Only one handler is kept: a second Initialize before CompleteInitialize replaces the first,
    // which then never runs.
    initializeDone_ = std::move(done);
}

void ScriptedMobileAds::RunOnMainThread(std::function<void()> action) {
    calls.push_back("RunOnMainThread");
    Dispatcher::Post(std::move(action));
}

void ScriptedMobileAds::SetiOSAppPauseOnBackground(bool pause) {
    calls.push_back(std::string("SetiOSAppPauseOnBackground ") + (pause ? "true" : "false"));
    pauseOnBackground = pause;
}

void ScriptedMobileAds::LoadAppOpenAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) {
    calls.push_back("LoadAppOpenAd " + adUnitId);
    appOpenLoads.push_back({adUnitId, request, std::move(done)});
}

void ScriptedMobileAds::LoadInterstitialAd(const std::string& adUnitId, const MobileAdRequest& request, MobileAdLoaded done) {
    calls.push_back("LoadInterstitialAd " + adUnitId);
    interstitialLoads.push_back({adUnitId, request, std::move(done)});
}

std::shared_ptr<MobileBannerView> ScriptedMobileAds::CreateBannerView(const std::string& adUnitId, BannerSize size,
                                                                      AdPosition position) {
    calls.push_back("CreateBannerView " + adUnitId + " " + AdPositionName(position));
    // The list shares ownership, so a test can still inspect a view after the game has released
    // it.
    banners.push_back(std::make_shared<ScriptedBannerView>(adUnitId, size, position));
    return banners.back();
}

}  // namespace engine
