#pragma once
// PlaySfx: scripted sound of a level object. Its routine plays one clip (looping if asked) or,
// with several clips, one random clip after another, offset seconds apart, until stopped. The
// underscore methods play and stop single clips for events of the level.
#include <vector>

#include "platform/content/TypeBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "presentation/sound/SoundManager.h"

class PlaySfx : public engine::Behaviour {
public:
    bool autoPlay = false;                         /// Starts the routine when enabled.
    bool loop = false;                             /// A single clip loops; disabling then stops it.
    float delay = 0;                               /// Seconds before the routine's first clip (plus 0.3).
    float offset = 0;                              /// Seconds between clips of the routine.
    std::vector<SoundManager::Clip> sfxs;          /// The clips, picked at random.
    engine::Ref<engine::AudioSource> audioSource;  /// Source of the routine.
    engine::Ref<engine::AudioSource> tmp;          /// Source of the underscore methods.

    static void Reflect(engine::TypeBuilder<PlaySfx>& t);  // content fields and event methods
    void OnEnable() override;                              // routine when autoPlay
    void OnDisable() override;                             // stops a looping routine's source
    void _playSfx(float afterSeconds);                     // a random clip, held in tmp
    void _stopSfx();                                       // stops tmp, still held
    void _playSfx1(float afterSeconds);                    // _playSfx unless a source is held
    void _stopSfx1();                                      // stops and forgets tmp
    void ForcePlay();                                      // starts the routine
    void ForceStop();                                      // stops the routine and every source

private:
    engine::Routine Run();
    engine::RoutineHandle routine_;
};
