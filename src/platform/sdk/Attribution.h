#pragma once
// The attribution service: named events with a text map. Nothing is read back. Main thread only.
#include <string>

#include "platform/sdk/TextMap.h"

namespace engine {

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;

    static Attribution* Current();                 // the installed service; nullptr for none
    static void SetCurrent(Attribution* service);  // nullptr to uninstall
};

}  // namespace engine
