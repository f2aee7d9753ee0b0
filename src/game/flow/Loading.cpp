/*
 * Plays the start-up bar as a coroutine and ends in the play scene. _loadData runs first: it
 * raises IsLoading, then either loads the scene at once or starts loading(). That routine moves
 * loadPercent a little each frame and hands it to the slider through show(). IsLoading has to be
 * lowered on both paths. The slider and the bridge may each be missing, and the scene still loads
 * without them.
 */
#include "game/flow/Loading.h"

#include <algorithm>

#include "game/flow/DirectStart.h"
#include "platform/content/SceneManager.h"
#include "platform/content/TypeBuilder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "services/BridgeController.h"

using engine::NextFrame;
using engine::Time;
using engine::WaitSeconds;
using VEXA::BridgeController;

void Loading::_loadData() {
    BridgeController* bridge = BridgeController::instance();
    if (bridge) {
        bridge->IsLoading = true;
        if (bridge->maxManager) bridge->maxManager->Init();
        if (bridge->_GAManager) bridge->_GAManager->Init();
    } else {
        engine::Log::Warning("Loading: no BridgeController; the advert SDKs are not started");
    }
    if (slider) {
        slider->maxValue = 100;
        slider->SetValue(0);
    }
    if (DirectStart::Requested()) {
        // A level asked for at launch: its designer waits for no bar.
        if (bridge) bridge->IsLoading = false;
        engine::Log::Info("loading the play scene at once for the level asked for");
        engine::SceneManager::Current().LoadScene(kPlayScene);
        return;
    }
    StartRoutine(loading());
}

engine::Routine Loading::loading() {
    loadPercent = 0;
    p = 20;
    v = 5;
    totalTime = 0;
    show();

    // The last step may overshoot p, so the value is set back to exactly p after the loop.
    do {
        loadPercent += v * Time::deltaTime;
        show();
        co_await NextFrame{};
    } while (loadPercent < p);
    loadPercent = p;
    show();
    // Planned time, not measured time: 20 / 5 = 4 s.
    totalTime += p / v;
    delay = engine::Random::Range(0.3f, 0.5f);
    co_await WaitSeconds{delay};
    totalTime += delay;

    while (loadPercent < kDashEnd) {
        // At 60 frames per second one step is about 8.3 units; the min stops the last one at 80.
        loadPercent = std::min(loadPercent + kDashSpeed * Time::deltaTime, kDashEnd);
        show();
        co_await NextFrame{};
    }
    totalTime += kDashSeconds;
    delay = engine::Random::Range(0.5f, 0.9f);
    co_await WaitSeconds{delay};
    totalTime += delay;

    while (loadPercent < kCrawlEnd) {
        loadPercent += v * 0.5f * Time::deltaTime;
        show();
        co_await NextFrame{};
    }
    loadPercent = kCrawlEnd;
    show();
    totalTime += (kCrawlEnd - kDashEnd) / v * 2;  // the crawl runs at half the base speed
    // The sum so far is 4 + 0.3 to 0.5 + 0.12 + 0.5 to 0.9 + 2, so 0.48 to 1.08 s remain.
    delay = kNominalSeconds - totalTime;
    if (delay > 0) co_await WaitSeconds{delay};

    if (BridgeController* bridge = BridgeController::instance()) bridge->IsLoading = false;
    co_await WaitSeconds{kSettleSeconds};

    engine::Log::Info("loading the play scene");
    loadOperation = engine::SceneManager::Current().LoadSceneAsync(kPlayScene);
    while (!loadOperation->isDone()) {
        // The bar stays at 85 until progress is reported; a progress of 0.5 puts it at 92.5.
        if (loadOperation->progress() > 0) {
            loadPercent = kCrawlEnd + kLoadShare * loadOperation->progress();
            show();
        }
        co_await NextFrame{};
    }
    loadPercent = 100;
    show();
    co_await NextFrame{};
}

void Loading::show() {
    if (slider) slider->SetValue(loadPercent);
}

void Loading::Reflect(engine::TypeBuilder<Loading>& t) {
    t.Field("slider", &Loading::slider).Method("_loadData", &Loading::_loadData);
}
