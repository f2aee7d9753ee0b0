#pragma once
// The analytics events of the screens' purchases, sent through the facade's analytics service.
#include <string>

namespace ScreenEvent {

void Send(const std::string& eventName);  // nothing when the facade or the service is missing

}  // namespace ScreenEvent
