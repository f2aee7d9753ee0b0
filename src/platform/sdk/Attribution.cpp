/*
 * Keeps the installed service as a plain pointer that is never deleted here, so its owner must
 * uninstall it before destroying it.
 */
#include "platform/sdk/Attribution.h"

namespace engine {

namespace {
Attribution* current = nullptr;
}  // namespace

Attribution* Attribution::Current() { return current; }
void Attribution::SetCurrent(Attribution* service) { current = service; }

}  // namespace engine
