#pragma once
// OnOffSetting: an on/off switch of a screen for one player setting, showing onObj while on and
// offObj (when set) while off. The notifications switch only flips its own pictures.
#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "presentation/sound/ESetting.h"

class OnOffSetting : public engine::Behaviour {
public:
    ESetting setting = ESetting::SOUND;      /// The setting it controls.
    engine::Ref<engine::SceneObject> onObj;  /// Shown while on.
    engine::Ref<engine::SceneObject> offObj; /// Shown while off; optional.
    bool on = true;                          /// Current state.

    static void Reflect(engine::TypeBuilder<OnOffSetting>& t);  // content fields and _click
    void OnEnable() override;                                    // reads the stored state
    void _click();                                               // flips and stores it

private:
    void Show();
};
