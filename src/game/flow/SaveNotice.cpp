/*
 * Compares the store's failure count with zero each frame, and the first nonzero count starts one
 * timed showing.
 */
#include "game/flow/SaveNotice.h"

#include "platform/store/StorageHealth.h"

using namespace engine;

void SaveNotice::Update() {
    if (shown_ || StorageHealth::Process().failures() == 0) return;
    // Set before the routine starts, so later frames return above.
    shown_ = true;
    StartRoutine(show());
}

Routine SaveNotice::show() {
    if (notice) notice->SetActive(true);
    co_await WaitRealtime{seconds};
    if (notice) notice->SetActive(false);
}

void SaveNotice::Reflect(TypeBuilder<SaveNotice>& t) {
    t.Field("notice", &SaveNotice::notice).Field("seconds", &SaveNotice::seconds);
}
