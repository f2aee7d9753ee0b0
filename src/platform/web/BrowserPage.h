#pragma once
// What the page that hosts the web build offers the game: opening an address in a new tab and
// the browser's own word on whether it is online.
#include <string>

namespace engine {

class BrowserPage {
public:
    static bool Open(const std::string& url);  // false when the browser blocked the new tab
    static bool Online();                      // navigator.onLine
};

}  // namespace engine
