/*
 * Keeps the installed service as a plain pointer that is never deleted here, so whoever installs
 * it must keep it alive until it is replaced.
 */
#include "platform/sdk/Analytics.h"

namespace engine {

namespace {
Analytics* current = nullptr;
}  // namespace

Analytics* Analytics::Current() { return current; }
void Analytics::SetCurrent(Analytics* service) { current = service; }

}  // namespace engine
