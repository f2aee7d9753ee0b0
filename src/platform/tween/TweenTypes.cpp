// Names of the tween enums in content, so an author writes "OutBack" rather than its number.
#include "platform/PlatformTypes.h"
#include "platform/content/EnumNames.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"

// Fills one name table for each of the three enums. Each name is spelled like its enumerator, so
// renaming an enumerator in code leaves the string behind it, and the content that uses it, as it
// was. A new enumerator has no name here until its pair is added.
void engine::RegisterTweenTypes() {
    // Unset is named too, so content can spell out the default that TweenEase starts with.
    EnumNames<Ease>::Register({{Ease::Unset, "Unset"}, {Ease::Linear, "Linear"}, {Ease::InSine, "InSine"},
                             {Ease::OutSine, "OutSine"}, {Ease::InOutSine, "InOutSine"}, {Ease::InQuad, "InQuad"},
                             {Ease::OutQuad, "OutQuad"}, {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},
                             {Ease::OutCubic, "OutCubic"}, {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
                             {Ease::OutQuart, "OutQuart"}, {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
                             {Ease::OutQuint, "OutQuint"}, {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
                             {Ease::OutExpo, "OutExpo"}, {Ease::InOutExpo, "InOutExpo"}, {Ease::InCirc, "InCirc"},
                             {Ease::OutCirc, "OutCirc"}, {Ease::InOutCirc, "InOutCirc"}, {Ease::InElastic, "InElastic"},
                             {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
                             {Ease::OutBack, "OutBack"}, {Ease::InOutBack, "InOutBack"}, {Ease::InBounce, "InBounce"},
                             {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"}, {Ease::Flash, "Flash"},
                             {Ease::InFlash, "InFlash"}, {Ease::OutFlash, "OutFlash"}, {Ease::InOutFlash, "InOutFlash"}});
    // RotateMode values reach a tween through Tweens::Rotate and Tweens::LocalRotate, where Fast
    // is the default.
    EnumNames<RotateMode>::Register({{RotateMode::Fast, "Fast"}, {RotateMode::FastBeyond360, "FastBeyond360"},
                             {RotateMode::WorldAxisAdd, "WorldAxisAdd"}, {RotateMode::LocalAxisAdd, "LocalAxisAdd"}});
    // A separate table: names belong to their own enum, so the same word could stand in two of
    // them without a clash.
    EnumNames<LoopType>::Register({{LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}});
}
