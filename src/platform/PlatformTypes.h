#pragma once
// The runtime's classes, enums and asset types that content can name. Programs and tests call
// RegisterPlatformTypes once at start-up (a second call does nothing); the game's own lists
// call it first. Each module keeps its part of the list beside its classes.
namespace engine {

void RegisterPlatformTypes();

void RegisterAudioTypes();
void RegisterPhysicsTypes();
void RegisterRenderTypes();
void RegisterTweenTypes();
void RegisterUiTypes();

}  // namespace engine
