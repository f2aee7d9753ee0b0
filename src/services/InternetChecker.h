#pragma once
// Covers the game with the no-internet notice while the device is offline, when the remote
// settings require a connection. The first check comes 5 s of game clock after start; each
// check picks the interval of the check after the next one: 2 s while offline, 5 s online.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class InternetChecker : public engine::Behaviour {
public:
    static constexpr float kOnlineDelay = 5;   // seconds between checks while online, and before the first
    static constexpr float kOfflineDelay = 2;  // seconds between checks while offline

    engine::Ref<engine::SceneObject> panel;  /// The no-internet notice.

    double checkTime = 0;                    // game clock of the next check
    float checkDelay = kOnlineDelay;         // seconds from the next check to the one after

    void Start() override;   // off for the scene unless InternetRequire
    void Update() override;  // the check, when due

    static void Reflect(engine::TypeBuilder<InternetChecker>& t);

private:
    void check();
};
