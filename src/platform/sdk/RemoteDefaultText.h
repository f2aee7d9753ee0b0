#pragma once
// The text a service holds for a key's registered default: decimal, "true"/"false" or the text;
// "" when the key has no default.
#include <string>

#include "platform/sdk/RemoteConfig.h"

namespace engine {

std::string RemoteDefaultText(const RemoteDefaults& defaults, const std::string& key);

}  // namespace engine
