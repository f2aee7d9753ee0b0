/*
 * Turns the second SDK's calls into network answers: start-up and loads wait for the configured
 * time, while app-state changes and posted actions go out at the next advance. Both full-screen
 * formats share Load, and the objects it makes do their own showing. Banner views get a key of
 * their own on the shared board.
 */
#include "platform/sdk/SimulatedMobileAds.h"

#include "platform/sdk/SimulatedMobileBannerView.h"
#include "platform/sdk/SimulatedMobileFullscreenAd.h"

namespace engine {

SimulatedMobileAds::SimulatedMobileAds(SimulatedAdNetwork& network, FullscreenAdPlayer& player, AdViewBoard& board,
                                       bool collapsesItself)
    : network_(network), player_(player), board_(board), collapsesItself_(collapsesItself) {}

void SimulatedMobileAds::ReportAppState(AppState state) {
    network_.Answer([this, state] { appStateChanged.Raise(state); });
}

void SimulatedMobileAds::Initialize(std::function<void()> done) { network_.After(network_.settings().loadSeconds, std::move(done)); }

void SimulatedMobileAds::RunOnMainThread(std::function<void()> action) { network_.Answer(std::move(action)); }

void SimulatedMobileAds::Load(const std::string& adUnitId, MobileAdLoaded done) {
    network_.After(network_.settings().loadSeconds, [this, adUnitId, done = std::move(done)] {
        if (!network_.DrawFill()) {
            // The error lives only for the length of the call, so done must copy what it wants to
            // keep. It gets either an advert or an error, with null for the other.
            const MobileAdsError error{3, "No fill."};
            done(nullptr, &error);
            return;
        }
        // Each filled load makes a new advert, held by whoever keeps the pointer; two loads of one
        // unit can give two adverts.
        done(std::make_shared<SimulatedMobileFullscreenAd>(network_, player_, adUnitId), nullptr);
    });
}

void SimulatedMobileAds::LoadAppOpenAd(const std::string& adUnitId, const MobileAdRequest&, MobileAdLoaded done) {
    Load(adUnitId, std::move(done));
}

void SimulatedMobileAds::LoadInterstitialAd(const std::string& adUnitId, const MobileAdRequest&, MobileAdLoaded done) {
    Load(adUnitId, std::move(done));
}

std::shared_ptr<MobileBannerView> SimulatedMobileAds::CreateBannerView(const std::string& adUnitId, BannerSize, AdPosition position) {
    // The counter keeps several views of one unit apart on the board: the first view of "x" made
    // here is "gma:x#1", the next "gma:x#2".
    return std::make_shared<SimulatedMobileBannerView>(network_, board_,
                                                       "gma:" + adUnitId + "#" + std::to_string(++bannerViews_), position,
                                                       collapsesItself_);
}

}  // namespace engine
