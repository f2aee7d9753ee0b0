#pragma once
// What the game needs from the application at start-up and shut-down. The runtime must already
// have its modules (content with its scene manager, input, physics, user interface, tweens,
// render and audio); StartGame removes what writes cut short by a crash left in the data folder,
// points the save store at it and loads the start-up scene, whose game manager then takes over.
#include "platform/core/Runtime.h"
#include "platform/store/DurableWriter.h"
#include "platform/store/Files.h"

/// Scene 0 replaces the start scene at the end of the first frame, unless the caller loads a
/// scene of its own. Records are written in `writes` mode.
void StartGame(engine::Runtime& runtime, engine::Files& dataFolder, bool loadStartUpScene = true,
               engine::DurableWriter::Mode writes = engine::DurableWriter::Mode::Inline);
void StopGame();  // the save store finishes its writes and lets go of the data folder
