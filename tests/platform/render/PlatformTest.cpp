// The platform facts of the sdk part; kept with the window front end whose display they read.
#include "platform/sdk/Platform.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Platform;

// Each refused address must both return false and log a warning that gives the reason.
TEST(Platform, OpenUrlRefusesAnythingButWebAndStoreAddresses) {
    struct Case {
        std::string url;
        std::string warning;
    };
    const std::string schemes = "only http, https and market addresses are opened";
    const std::string characters = "it contains a space or a control character";
    // Control characters are expected in the log as a backslash, x and two hex digits, so a
    // newline in an address cannot begin a log line of its own. The scheme has to stand at the
    // very start, which is why a leading dash is refused.
    const Case cases[] = {
        {"https://example.com/a page", "OpenURL refused 'https://example.com/a page': " + characters},
        {"https://example.com/\nfake", "OpenURL refused 'https://example.com/\\x0afake': " + characters},
        {"https://example.com/\x7f", "OpenURL refused 'https://example.com/\\x7f': " + characters},
        {"file:///etc/passwd", "OpenURL refused 'file:///etc/passwd': " + schemes},
        {"javascript:alert(1)", "OpenURL refused 'javascript:alert(1)': " + schemes},
        {"-https://example.com", "OpenURL refused '-https://example.com': " + schemes},
        {"", "OpenURL refused '': " + schemes},
        {"https://", "OpenURL refused 'https://': it has nothing after the scheme"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A fresh capture per address keeps an earlier warning from satisfying a later case.
        LogCapture log;
        EXPECT_FALSE(Platform::OpenURL(c.url));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning)) << (log.lines().empty() ? "" : log.lines()[0].text);
    }
}

// The scheme is matched without regard to case, and the log repeats the address as it was given.
TEST(Platform, OpenUrlAcceptsWebAndStoreAddressesAndHeadlessOnlyLogsThem) {
    for (const char* url : {"https://example.com/page?q=1&r=2", "HTTP://EXAMPLE.COM",
                            "market://details?id=org.pullpour.game"}) {
        SCOPED_TRACE(url);
        LogCapture log;
        EXPECT_TRUE(Platform::OpenURL(url));
        EXPECT_TRUE(log.Contains(LogLevel::Info, std::string("OpenURL ") + url + " (headless: no handler started)"));
    }
}

TEST(Platform, ForcedOfflineIsNeverReachable) {
    Platform::SetForceOffline(true);
    // EXPECT and not ASSERT, so that a failure still reaches the reset below; the setting is
    // static and would otherwise carry over into later tests.
    EXPECT_FALSE(Platform::internetReachable());
    Platform::SetForceOffline(false);
}

TEST(Platform, VibrationIsLoggedHeadless) {
    LogCapture log;
    Platform::Vibrate(30);
    // Comparing the whole list also rules out any extra log line.
    EXPECT_EQ(log.lines(), (std::vector<engine::LogLine>{{LogLevel::Info, "vibrate 30 ms"}}));
}

}  // namespace
