#pragma once
// Tells the player, once per run, that their progress cannot be saved right now (a full disk, a
// read-only data folder): when the first write of the run fails, the notice shows for
// `seconds` of real time. Play goes on with the progress in memory; the cause is in the log.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

class SaveNotice : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> notice;  /// Shown when saving fails ("Your progress cannot be saved right now").
    float seconds = 3;                         /// How long it stays, in real time.

    void Update() override;  // shows the notice at the first failure it sees

    static void Reflect(engine::TypeBuilder<SaveNotice>& t);

private:
    engine::Routine show();

    bool shown_ = false;
};
