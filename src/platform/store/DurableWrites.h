#pragma once
// One listener hears that a write to the data folder has become durable (a replaced file, a
// committed setting). The web build copies the folder to the browser's lasting storage then.
#include <functional>

namespace engine {

class DurableWrites {
public:
    static void SetListener(std::function<void()> listener);  // replaces the one before; empty clears it
    static void Done();                                       // called after each durable write
};

}  // namespace engine
