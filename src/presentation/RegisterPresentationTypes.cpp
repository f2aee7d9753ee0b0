/*
 * Registers the game's own sound, button and animation components, and the names of two enums, on
 * top of the platform's types. The work runs on the first call and later calls return without
 * repeating it, so callers need not agree on who goes first.
 */
#include "presentation/RegisterPresentationTypes.h"

#include "platform/content/EnumNames.h"
#include "platform/content/TypeRegistration.h"
#include "platform/PlatformTypes.h"
#include "presentation/anim/AutoDestroy.h"
#include "presentation/anim/CacEdit.h"
#include "presentation/anim/ClosePanel.h"
#include "presentation/anim/HideUI.h"
#include "presentation/anim/JellyEffect.h"
#include "presentation/anim/LoopAnim.h"
#include "presentation/anim/ObjectAppear.h"
#include "presentation/anim/RotateUI.h"
#include "presentation/anim/ScrollTex.h"
#include "presentation/anim/UIAppear.h"
#include "presentation/buttons/AdaptingEventSystemDragThreshold.h"
#include "presentation/buttons/VButton.h"
#include "presentation/buttons/VersionText.h"
#include "presentation/sound/ButtonClick.h"
#include "presentation/sound/Glass.h"
#include "presentation/sound/Impact.h"
#include "presentation/sound/LoopSource.h"
#include "presentation/sound/ManScream.h"
#include "presentation/sound/OnOffSetting.h"
#include "presentation/sound/PlaySfx.h"
#include "presentation/sound/SlideSFX.h"
#include "presentation/sound/SoundEvent.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SwingSfx.h"

using namespace engine;

void RegisterPresentationTypes() {
    // A local static is initialised once, and a second thread arriving meanwhile waits for it to
    // finish. If a registration throws, the static stays unset and the next call runs the whole
    // list again from the top.
    static const bool registered = [] {
        // The platform's types go in first, so a caller needs this one function for both sets; the
        // types below name the platform's Behaviour as their base.
        engine::RegisterPlatformTypes();
        RegisterType<ButtonClick, engine::Behaviour>("ButtonClick");
        RegisterType<Glass, engine::Behaviour>("Glass");
        RegisterType<Impact, engine::Behaviour>("Impact");
        RegisterType<LoopSource, engine::Behaviour>("LoopSource");
        RegisterType<ManScream, engine::Behaviour>("ManScream");
        RegisterType<OnOffSetting, engine::Behaviour>("OnOffSetting");
        RegisterType<PlaySfx, engine::Behaviour>("PlaySfx");
        RegisterType<SlideSFX, engine::Behaviour>("SlideSFX");
        RegisterType<SoundEvent, engine::Behaviour>("SoundEvent");
        RegisterType<SoundManager, engine::Behaviour>("SoundManager");
        RegisterType<SwingSfx, engine::Behaviour>("SwingSfx");
        RegisterType<AdaptingEventSystemDragThreshold, engine::Behaviour>("AdaptingEventSystemDragThreshold");
        // Registered directly on Behaviour, not on the platform's Button, so the registry does not
        // see it as a Selectable.
        RegisterType<VButton, engine::Behaviour>("VButton");
        RegisterType<VersionText, engine::Behaviour>("VersionText");
        // No type in this list is the base of another, so a new component can go anywhere after
        // the platform call.
        RegisterType<AutoDestroy, engine::Behaviour>("AutoDestroy");
        RegisterType<CacEdit, engine::Behaviour>("CacEdit");
        RegisterType<ClosePanel, engine::Behaviour>("ClosePanel");
        RegisterType<HideUI, engine::Behaviour>("HideUI");
        RegisterType<JellyEffect, engine::Behaviour>("JellyEffect");
        RegisterType<LoopAnim, engine::Behaviour>("LoopAnim");
        RegisterType<ObjectAppear, engine::Behaviour>("ObjectAppear");
        RegisterType<RotateUI, engine::Behaviour>("RotateUI");
        RegisterType<ScrollTex, engine::Behaviour>("ScrollTex");
        RegisterType<UIAppear, engine::Behaviour>("UIAppear");
        // Strings repeat the enumerators' exact spelling, lower case here and upper case for
        // ESetting; a new enumerator needs its own pair to have a name.
        EnumNames<EAppearType>::Register({{EAppearType::scale, "scale"}, {EAppearType::move, "move"}, {EAppearType::rotate, "rotate"}});
        EnumNames<ESetting>::Register({{ESetting::SOUND, "SOUND"}, {ESetting::MUSIC, "MUSIC"}, {ESetting::HAPTIC, "HAPTIC"},
                                 {ESetting::NOTIFI, "NOTIFI"}});
        // The value itself carries nothing; it gives the static something to hold.
        return true;
    }();
    (void)registered;
}
