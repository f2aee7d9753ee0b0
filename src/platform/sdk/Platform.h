#pragma once
// Facts about the device and the build, and the few device services the game asks for. The
// screen's size and density are in Screen (platform/render/Screen.h), kept by the render module.
#include <string_view>

namespace engine {

class Platform {
public:
    static constexpr std::string_view identifier = "org.pullpour.game";  // the application identifier
    static constexpr std::string_view version = PP_VERSION;              // the build's version, from CMake

    /// Starts the desktop's handler for an http, https or market address (never through a
    /// shell); in the browser, opens it in a new tab. Refuses, with a warning, any other scheme and any space or control character.
    /// Headless it only logs the address. False when refused or the handler cannot start.
    static bool OpenURL(std::string_view url);

    static bool internetReachable();              // a network interface other than loopback is up; no traffic; in the browser, navigator.onLine
    static void SetForceOffline(bool offline);    // reachability reads false while set (tests)

    static void Vibrate(int milliseconds);        // logs "vibrate N ms"; windowed, also shakes the view that long
};

}  // namespace engine
