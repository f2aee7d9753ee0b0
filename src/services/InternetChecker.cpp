/*
 * Polls the platform's reachability on the game clock and shows or hides the panel to match. The
 * setting that turns it on is read once, in Start.
 */
#include "services/InternetChecker.h"

#include "platform/content/TypeBuilder.h"
#include "platform/core/Time.h"
#include "platform/sdk/Platform.h"
#include "services/GameConfig.h"

void InternetChecker::Start() {
    if (!VEXA::GameConfig::InternetRequire()) {
        sceneObject().SetActive(false);
        return;
    }
    checkDelay = kOnlineDelay;
    checkTime = engine::Time::time + kOnlineDelay;
}

void InternetChecker::Update() {
    if (engine::Time::time <= checkTime) return;
    // Uses the delay from before this check: going offline at the 5 s check still leaves the next
    // one at about 10 s, and only then do they come 2 s apart.
    checkTime = engine::Time::time + checkDelay;
    check();
}

void InternetChecker::check() {
    const bool online = engine::Platform::internetReachable();
    if (panel) panel->SetActive(!online);
    checkDelay = online ? kOnlineDelay : kOfflineDelay;
}

void InternetChecker::Reflect(engine::TypeBuilder<InternetChecker>& t) { t.Field("panel", &InternetChecker::panel); }
