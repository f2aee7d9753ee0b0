/*
 * Holds every simulated answer back until Advance, then hands the due ones over as one ordered
 * batch. After files an answer under a due time on a clock that moves only in Advance, while
 * Answer queues it for the next Advance whatever the time. The draws share one seeded generator,
 * so a run's results depend on the seed and on the order in which draws are made.
 */
#include "platform/sdk/SimulatedAdNetwork.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <tuple>

#include "platform/sdk/AdProductCatalog.h"

namespace engine {

namespace {

constexpr std::array<const char*, 4> kNetworks{"Brightline Exchange", "Pixel Reach", "Orchard Ads", "Northwind Media"};
constexpr double kMinRevenue = 0.0005;
constexpr double kMaxRevenue = 0.02;

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(const AdSimulationSettings& settings, uint32_t seed)
    : settings_(settings), random_(seed) {}

// The body runs before any member is destroyed, so answers wrapped by Guarded already see an
// expired pointer while callbacks_ is being torn down.
SimulatedAdNetwork::~SimulatedAdNetwork() { alive_.reset(); }

std::function<void()> SimulatedAdNetwork::Guarded(std::function<void()> answer) const {
    // Only a weak pointer is captured, so a waiting answer does not keep alive_ going; the check
    // happens when the answer runs, not when it is queued.
    return [alive = std::weak_ptr<bool>(alive_), answer = std::move(answer)] {
        if (!alive.expired()) answer();
    };
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> answer) {
    // A negative delay counts as zero. With now_ at 1.0, a delay of 0.5 is due at 1.5:
    // Advance(0.25) leaves it waiting and a second one releases it.
    timers_.push_back({now_ + std::max(0.0, seconds), nextOrder_++, std::move(answer)});
}

void SimulatedAdNetwork::Answer(std::function<void()> answer) { immediate_.push_back(std::move(answer)); }

void SimulatedAdNetwork::Advance(double seconds) {
    now_ += std::max(0.0, seconds);
    std::vector<Timer> due;
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->due <= now_) {
            due.push_back(std::move(*it));
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    // A long frame can release several timers at once. They go out by due time, and order keeps
    // those due together in the order they were queued, which std::sort alone would not promise.
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return std::tie(a.due, a.order) < std::tie(b.due, b.order); });
    std::vector<std::function<void()>> answers;
    // Immediate answers go ahead of due timers. Both queues are settled before Deliver, so an
    // answer that queues another one adds it for a later Advance.
    for (auto& answer : immediate_) answers.push_back(Guarded(std::move(answer)));
    immediate_.clear();
    for (Timer& timer : due) answers.push_back(Guarded(std::move(timer.answer)));
    callbacks_.Deliver(std::move(answers));
}

// The draw lies in [0, 1), so a rate of 0 never fills and a rate of 1 always does.
bool SimulatedAdNetwork::DrawFill() { return std::uniform_real_distribution<double>(0, 1)(random_) < settings_.fillRate; }

double SimulatedAdNetwork::DrawRevenue() { return std::uniform_real_distribution<double>(kMinRevenue, kMaxRevenue)(random_); }

std::string SimulatedAdNetwork::DrawNetwork() {
    return kNetworks[std::uniform_int_distribution<size_t>(0, kNetworks.size() - 1)(random_)];
}

std::string SimulatedAdNetwork::DrawCreativeId() {
    char id[16];
    // The remainder has at most six digits, so the text takes 10 of the 16 bytes with its
    // terminator; 42 gives "cr-000042".
    std::snprintf(id, sizeof id, "cr-%06u", static_cast<unsigned>(random_() % 1000000));
    return id;
}

AdProduct SimulatedAdNetwork::DrawProduct() {
    const std::span<const AdProduct> products = AdProductCatalog();
    // Both bounds are inclusive, hence size() - 1; the catalogue must hold at least one product,
    // or that bound would wrap.
    return products[std::uniform_int_distribution<size_t>(0, products.size() - 1)(random_)];
}

}  // namespace engine
