#pragma once
// The loading screen of the start-up scene: it starts both advert SDKs, runs its progress bar
// for a nominal 8 s (20 at 5 per second, a short pause, a dash to 80, a pause, a crawl to 85,
// then whatever pause completes the 8 s), then loads the play scene in the background and lets
// the bar follow that load to 100. While it runs no app-open advert shows on a return to the app.
// When a level was asked for at launch (DirectStart) it loads the play scene at once instead.
#include <memory>

#include "platform/content/AsyncOperation.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"

class Loading : public engine::Behaviour {
public:
    static constexpr float kNominalSeconds = 8;  // the bar's nominal time before the play scene is asked for
    static constexpr float kDashSpeed = 500;     // bar units per second from 20 to 80
    static constexpr float kDashSeconds = 0.12f; // the nominal time of that dash
    static constexpr float kSettleSeconds = 0.5f; // after the bar and before the play scene load
    static constexpr float kDashEnd = 80;         // the dash ends here: the bar looks busy, not done
    static constexpr float kCrawlEnd = 85;        // the timed phases end here; the scene load fills the rest
    static constexpr float kLoadShare = 100 - kCrawlEnd;  // the part of the bar the play scene load moves
    static constexpr int kPlayScene = 1;

    engine::Ref<engine::Slider> slider;  /// The progress bar, 0 to 100.

    // The loading routine's state.
    float loadPercent = 0;               // the bar's value
    float p = 20;                        // the end of the first phase
    float v = 5;                         // base speed, bar units per second
    float totalTime = 0;                 // seconds the phases so far nominally took
    float delay = 0;                     // the current pause, seconds
    std::shared_ptr<engine::AsyncOperation> loadOperation;  // the play scene's background load

    void _loadData();  // sets IsLoading, starts both advert SDKs and the bar

    static void Reflect(engine::TypeBuilder<Loading>& t);

private:
    engine::Routine loading();
    void show();       // the bar shows loadPercent
};
