#include "platform/web/BrowserPage.h"

#include <emscripten.h>

namespace engine {

EM_JS(int, pp_open_url, (const char* url), {
    var opened = window.open(UTF8ToString(url), '_blank');
    if (!opened) return 0;
    opened.opener = null;  // the new tab gets no handle on the game's page
    return 1;
});

EM_JS(int, pp_online, (), { return navigator.onLine ? 1 : 0; });

bool BrowserPage::Open(const std::string& url) { return pp_open_url(url.c_str()) != 0; }

bool BrowserPage::Online() { return pp_online() != 0; }

}  // namespace engine
