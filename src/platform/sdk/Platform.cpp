/*
 * Opens addresses, reports reachability and shakes the view, with separate browser and desktop
 * branches chosen at compile time. OpenURL first vets the address, then stops at a log line when
 * there is no window, and only then starts a handler or a tab. The offline override is shared by
 * the whole process and is consulted before the real network state.
 */
#include "platform/sdk/Platform.h"

#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#endif

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/render/RenderModule.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/BrowserPage.h"
#else
extern char** environ;
#endif

namespace engine {

namespace {

bool forceOffline = false;

#ifndef __EMSCRIPTEN__
constexpr const char* UrlHandler = "xdg-open";
#endif

// Control characters are shown as \xNN so a refused address cannot forge log lines.
std::string Printable(std::string_view text) {
    std::string out;
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for negative values below 0x20 and
    // escaped.
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            // The escape takes four characters and a terminator; a newline becomes \x0a.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Why an address may not be opened; nothing when it may.
std::optional<std::string> RefusalReason(std::string_view url) {
    // The bound includes 0x20 itself, the space, which Printable leaves as it is.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return "it contains a space or a control character";
    for (std::string_view scheme : {"http://", "https://", "market://"})
        if (StartsWithNoCase(url, scheme)) {
            if (url.size() == scheme.size()) return "it has nothing after the scheme";
            return std::nullopt;
        }
    return "only http, https and market addresses are opened";
}

bool Windowed() {
    RenderModule* render = RenderModule::Current();
    // No render module counts as headless.
    return render && render->display().IsWindowed();
}

}  // namespace

bool Platform::OpenURL(std::string_view url) {
    if (std::optional<std::string> reason = RefusalReason(url)) {
        Log::Warning("OpenURL refused '" + Printable(url) + "': " + *reason);
        return false;
    }
    // A string_view need not end in a null character, which the argument list below relies on.
    const std::string address(url);
    if (!Windowed()) {
        Log::Info("OpenURL " + address + " (headless: no handler started)");
        return true;
    }
#ifdef __EMSCRIPTEN__
    if (!BrowserPage::Open(address)) {
        Log::Error("OpenURL '" + address + "': the browser blocked the new tab");
        return false;
    }
#else
    std::string program = UrlHandler;
    // The argument array takes mutable pointers and must end with a null one. The address is a
    // single argument.
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, UrlHandler, nullptr, nullptr, argv, environ); error != 0) {
        Log::Error("OpenURL '" + address + "': cannot start " + UrlHandler + ": " + std::strerror(error));
        return false;
    }
    // The handler returns once it has passed the address on; reap it without holding the frame.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait before the child has ended, so EINTR tries again; any
        // other error ends the loop.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
#endif
    Log::Info("OpenURL " + address);
    return true;
}

bool Platform::internetReachable() {
    if (forceOffline) return false;
#ifdef __EMSCRIPTEN__
    return BrowserPage::Online();
#else
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("cannot list network interfaces: ") + std::strerror(errno));
        return false;
    }
    bool reachable = false;
    for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
        // An interface may have no address, so the null test must come before the family is read
        // below. An interface that is up but not running does not count.
        if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
            continue;
        reachable = i->ifa_addr->sa_family == AF_INET || i->ifa_addr->sa_family == AF_INET6;
    }
    // The list belongs to the caller once getifaddrs succeeds, so the loop ends through its
    // condition rather than by returning.
    freeifaddrs(interfaces);
    return reachable;
#endif
}

void Platform::SetForceOffline(bool offline) { forceOffline = offline; }

void Platform::Vibrate(int milliseconds) {
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
    // Windowed has already established that Current is not null. The view takes seconds: 250 ms
    // becomes 0.25.
    if (milliseconds > 0 && Windowed()) RenderModule::Current()->ShakeView(static_cast<float>(milliseconds) / 1000.0f);
}

}  // namespace engine
