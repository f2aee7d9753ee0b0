/*
 * Simulates a mediation SDK whose full-screen adverts and ad views both start from a timed load
 * with a random fill. A full-screen unit holds one ready advert, which a show uses up and hands to
 * the player. A view reloads itself on a timer, and its generation number tells a current timer
 * from a stale one. Views live in two places under one key, with the load state in views_ and the
 * picture and visibility on the board. Calls made by the game or the player report back through
 * network answers, never by raising an event directly.
 */
#include "platform/sdk/SimulatedMediationAds.h"

#include <charconv>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCountryCode = "US";

const char* FormatName(bool rewarded) { return rewarded ? "REWARDED" : "INTER"; }

}  // namespace

SimulatedMediationAds::SimulatedMediationAds(SimulatedAdNetwork& network, FullscreenAdPlayer& player, AdViewBoard& board)
    : network_(network), player_(player), board_(board) {}

void SimulatedMediationAds::Initialize() {
    // A repeated call does nothing, whether start-up is still waiting or already done, so
    // initialized is raised once.
    if (initialized_ || initializing_) return;
    if (sdkKey_.empty()) {
        Log::Warning("mediation SDK: Initialize without an SDK key; it does not start");
        return;
    }
    initializing_ = true;
    network_.After(network_.settings().loadSeconds, [this] {
        // The flag and the configuration are set before the event, so a handler that asks for
        // either already gets the final state.
        initialized_ = true;
        configuration_.countryCode = kCountryCode;
        initialized.Raise(configuration_);
    });
}

MaxAdInfo SimulatedMediationAds::DrawAdInfo(const std::string& adUnitId, Format format) {
    // Indexed by the value of Format, so the entries must keep the order of that enum.
    static constexpr const char* kFormats[] = {"INTER", "REWARDED", "BANNER", "MREC"};
    MaxAdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = kFormats[static_cast<int>(format)];
    // Network, creative and revenue come from the shared generator in this order; swapping the
    // draws would change what a given seed produces.
    info.networkName = network_.DrawNetwork();
    info.networkPlacement = "sim_" + adUnitId;
    info.creativeIdentifier = network_.DrawCreativeId();
    info.revenue = network_.DrawRevenue();
    info.revenuePrecision = "estimated";
    return info;
}

MediationFullscreenEvents& SimulatedMediationAds::EventsOf(Format format) {
    // The cast gives both branches one common type, as rewarded carries the extra rewardReceived
    // event.
    return format == Format::Rewarded ? static_cast<MediationFullscreenEvents&>(rewarded) : interstitial;
}

MediationAdViewEvents& SimulatedMediationAds::ViewEventsOf(Format format) { return format == Format::MRec ? mrec : banner; }

void SimulatedMediationAds::LoadInterstitial(const std::string& adUnitId) { LoadFullscreen(adUnitId, Format::Interstitial); }
void SimulatedMediationAds::LoadRewardedAd(const std::string& adUnitId) { LoadFullscreen(adUnitId, Format::Rewarded); }
void SimulatedMediationAds::ShowInterstitial(const std::string& adUnitId) { ShowFullscreen(adUnitId, Format::Interstitial); }
void SimulatedMediationAds::ShowRewardedAd(const std::string& adUnitId) { ShowFullscreen(adUnitId, Format::Rewarded); }

bool SimulatedMediationAds::IsInterstitialReady(const std::string& adUnitId) const {
    // Looked up with find, so asking about an unknown unit answers false without creating an
    // entry.
    auto it = interstitials_.find(adUnitId);
    return it != interstitials_.end() && it->second.ready;
}

bool SimulatedMediationAds::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = rewardedAds_.find(adUnitId);
    return it != rewardedAds_.end() && it->second.ready;
}

void SimulatedMediationAds::LoadFullscreen(const std::string& adUnitId, Format format) {
    auto& units = format == Format::Rewarded ? rewardedAds_ : interstitials_;
    Unit& unit = units[adUnitId];
    if (unit.loading || unit.ready) return;  // one advert per unit, as the SDK keeps it
    unit.loading = true;
    // units refers to a member map, so the reference stays good after this call returns; the unit
    // itself is looked up again by its id.
    network_.After(network_.settings().loadSeconds, [this, adUnitId, format, &units] {
        Unit& loaded = units[adUnitId];
        // Cleared before an event is raised, so a loadFailed handler can start the next load at
        // once instead of being turned away as still loading.
        loaded.loading = false;
        if (network_.DrawFill()) {
            loaded.ready = DrawAdInfo(adUnitId, format);
            loaded.product = network_.DrawProduct();
            // Copied because a loaded handler may show the advert straight away, which resets
            // ready while the event is still being raised.
            const MaxAdInfo info = *loaded.ready;
            EventsOf(format).loaded.Raise(adUnitId, info);
        } else {
            EventsOf(format).loadFailed.Raise(adUnitId, MediationError{MediationErrorCode::NoFill, "No Fill"});
        }
    });
}

// Takes the ready advert out of its unit, offers it to the player and wires the player's callbacks
// to events. Each outcome is queued with Answer, so no handler runs inside the caller's Show call.
void SimulatedMediationAds::ShowFullscreen(const std::string& adUnitId, Format format) {
    auto& units = format == Format::Rewarded ? rewardedAds_ : interstitials_;
    auto it = units.find(adUnitId);
    MediationFullscreenEvents& events = EventsOf(format);
    if (it == units.end() || !it->second.ready) {
        // With no advert to describe, the info passed along carries just the unit id.
        MaxAdInfo none;
        none.adUnitIdentifier = adUnitId;
        network_.Answer([&events, adUnitId, none] {
            events.displayFailed.Raise(adUnitId,
                                       MediationError{MediationErrorCode::FullscreenAdNotReady, "No advert is ready for " + adUnitId},
                                       none);
        });
        return;
    }
    const MaxAdInfo info = *it->second.ready;
    // The advert is used up before the player is asked, so IsReady turns false at once and the
    // unit can be loaded again while the card is on screen.
    it->second.ready.reset();
    FullscreenAd ad;
    ad.creative = {info.networkName, it->second.product};
    ad.rewarded = format == Format::Rewarded;
    // Only a rewarded advert gets a countdownDone callback. The reward is an event apart from
    // hidden, so it depends on the countdown and not on the closing.
    if (ad.rewarded)
        ad.countdownDone = [this, adUnitId, info] {
            network_.Answer([this, adUnitId, info] { rewarded.rewardReceived.Raise(adUnitId, MediationReward{"coins", 1}, info); });
        };
    ad.closed = [this, &events, adUnitId, info] { network_.Answer([&events, adUnitId, info] { events.hidden.Raise(adUnitId, info); }); };
    ad.clicked = [this, &events, adUnitId, info] {
        network_.Answer([&events, adUnitId, info] { events.clicked.Raise(adUnitId, info); });
    };
    // A refusal means that another advert holds the screen; info was copied out earlier, so the
    // failure can still name the advert.
    if (!player_.Show(std::move(ad))) {
        network_.Answer([&events, adUnitId, info] {
            events.displayFailed.Raise(
                adUnitId, MediationError{MediationErrorCode::FullscreenAdAlreadyShowing, "Another advert is on screen"}, info);
        });
        return;
    }
    Log::Info(std::string("simulated ") + FormatName(format == Format::Rewarded) + " advert of " + info.networkName + " shown");
    // Both events sit in one answer, so displayed comes before revenuePaid with nothing from the
    // queue in between.
    network_.Answer([&events, adUnitId, info] {
        events.displayed.Raise(adUnitId, info);
        events.revenuePaid.Raise(adUnitId, info);
    });
}

std::string SimulatedMediationAds::ViewKey(const std::string& adUnitId, Format format) const {
    // The prefix keeps a banner and an MREC with the same unit id apart: "x" becomes "banner:x" or
    // "mrec:x".
    return (format == Format::MRec ? "mrec:" : "banner:") + adUnitId;
}

void SimulatedMediationAds::CreateView(const std::string& adUnitId, Format format, AdPosition position) {
    const std::string key = ViewKey(adUnitId, format);
    board_.Place(key, format == Format::MRec ? AdViewSize::MediumRectangle : AdViewSize::Banner, position);
    // Creating a view again puts it back to the default interval, with auto-refresh on and no
    // content.
    views_[key] = ViewUnit{};
    LoadView(adUnitId, format, network_.settings().loadSeconds);
}

void SimulatedMediationAds::LoadView(const std::string& adUnitId, Format format, double delay) {
    const std::string key = ViewKey(adUnitId, format);
    // Each call takes the next number and its timer remembers it. If a load waits with number 1
    // and another call moves the view to 2, the first timer finds the mismatch and returns, so two
    // refresh cycles do not run side by side.
    const uint64_t generation = ++views_[key].generation;
    network_.After(delay, [this, adUnitId, format, key, generation] {
        auto unit = views_.find(key);
        const AdView* view = board_.Find(key);
        if (unit == views_.end() || unit->second.generation != generation || !view) return;
        MediationAdViewEvents& events = ViewEventsOf(format);
        if (!network_.DrawFill()) {
            // A load without fill still books the next try, one refresh interval later. The
            // content already on display stays, as neither shown nor the board is touched.
            if (unit->second.autoRefresh) LoadView(adUnitId, format, unit->second.refreshSeconds);
            events.loadFailed.Raise(adUnitId, MediationError{MediationErrorCode::NoFill, "No Fill"});
            return;
        }
        const MaxAdInfo info = DrawAdInfo(adUnitId, format);
        unit->second.shown = info;
        board_.Fill(key, {info.networkName, network_.DrawProduct()}, [this, &events, adUnitId, info] {
            network_.Answer([&events, adUnitId, info] { events.clicked.Raise(adUnitId, info); });
        });
        // Read before any handler runs. If a loaded handler shows a hidden view, SetViewVisible
        // queues the revenue itself, and a later reading here would pay it a second time.
        const bool visible = view->visible;
        // Booked before loaded is raised, so a handler that stops auto-refresh moves the
        // generation on and thereby cancels this timer too.
        if (unit->second.autoRefresh) LoadView(adUnitId, format, unit->second.refreshSeconds);
        events.loaded.Raise(adUnitId, info);
        if (visible) events.revenuePaid.Raise(adUnitId, info);
    });
}

void SimulatedMediationAds::SetViewExtra(const std::string& adUnitId, Format format, const std::string& key,
                                         const std::string& value) {
    // Other parameters are accepted and ignored without a warning.
    if (key != "ad_refresh_seconds") return;
    auto unit = views_.find(ViewKey(adUnitId, format));
    if (unit == views_.end()) {
        Log::Warning("ad view " + adUnitId + ": extra parameter " + key + " set before the view was created");
        return;
    }
    double seconds = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // The whole text must be a number: "45" passes, while "45s" stops at the s and is refused, as
    // are an empty text and "0". A refused value leaves the old interval in force.
    if (ec != std::errc() || end != value.data() + value.size() || seconds <= 0) {
        Log::Warning("ad view " + adUnitId + ": ad_refresh_seconds '" + value + "' is not a positive number of seconds");
        return;
    }
    // Used when the next load is booked; a timer already waiting keeps the delay it was given.
    unit->second.refreshSeconds = seconds;
}

void SimulatedMediationAds::SetViewVisible(const std::string& adUnitId, Format format, bool visible) {
    const std::string key = ViewKey(adUnitId, format);
    const AdView* view = board_.Find(key);
    if (!view) {
        Log::Warning(std::string("ad view ") + adUnitId + " was not created before it was " + (visible ? "shown" : "hidden"));
        return;
    }
    // Worked out before SetVisible changes the state, so showing a view that is already visible
    // does not count as an appearance.
    const bool appears = visible && !view->visible;
    board_.SetVisible(key, visible);
    auto unit = views_.find(key);
    if (!appears || unit == views_.end() || !unit->second.shown) return;
    MediationAdViewEvents& events = ViewEventsOf(format);
    // Content loaded while hidden earns its revenue here, and hiding and showing it again earns it
    // again. A view without content returned above; its revenue comes with the load that fills it.
    network_.Answer([&events, adUnitId, info = *unit->second.shown] { events.revenuePaid.Raise(adUnitId, info); });
}

void SimulatedMediationAds::CreateBanner(const std::string& adUnitId, AdPosition position) {
    CreateView(adUnitId, Format::Banner, position);
}
void SimulatedMediationAds::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetViewExtra(adUnitId, Format::Banner, key, value);
}
void SimulatedMediationAds::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    // The colour is kept by the board alone, under the view's key, and has no part in loading.
    board_.SetBackground(ViewKey(adUnitId, Format::Banner), color);
}
void SimulatedMediationAds::ShowBanner(const std::string& adUnitId) { SetViewVisible(adUnitId, Format::Banner, true); }
void SimulatedMediationAds::HideBanner(const std::string& adUnitId) { SetViewVisible(adUnitId, Format::Banner, false); }

void SimulatedMediationAds::CreateMRec(const std::string& adUnitId, AdPosition position) {
    CreateView(adUnitId, Format::MRec, position);
}
void SimulatedMediationAds::SetMRecExtraParameter(const std::string& adUnitId, const std::string& key, const std::string& value) {
    SetViewExtra(adUnitId, Format::MRec, key, value);
}
void SimulatedMediationAds::ShowMRec(const std::string& adUnitId) { SetViewVisible(adUnitId, Format::MRec, true); }
void SimulatedMediationAds::HideMRec(const std::string& adUnitId) { SetViewVisible(adUnitId, Format::MRec, false); }

void SimulatedMediationAds::StartMRecAutoRefresh(const std::string& adUnitId) {
    auto unit = views_.find(ViewKey(adUnitId, Format::MRec));
    // Starting twice keeps the running timer and does not push the next refresh back.
    if (unit == views_.end() || unit->second.autoRefresh) return;
    unit->second.autoRefresh = true;
    // Content on display stays for one full interval counted from now, and then the cycle goes on
    // by itself.
    if (unit->second.shown) LoadView(adUnitId, Format::MRec, unit->second.refreshSeconds);
}

void SimulatedMediationAds::StopMRecAutoRefresh(const std::string& adUnitId) {
    auto unit = views_.find(ViewKey(adUnitId, Format::MRec));
    if (unit == views_.end() || !unit->second.autoRefresh) return;
    unit->second.autoRefresh = false;
    if (unit->second.shown) ++unit->second.generation;  // the waiting refresh goes; a first load still comes
}

}  // namespace engine
