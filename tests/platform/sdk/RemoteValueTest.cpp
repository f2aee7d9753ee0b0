/*
 * Checks how the text of a remote value reads as a number or a flag, how typed defaults turn into
 * such texts, and that dependency status names parse back to their status. Text that does not fit
 * the asked type gives nullopt instead of a nearest guess.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/sdk/RemoteConfig.h"
#include "platform/sdk/RemoteDefaultText.h"

namespace {

using engine::RemoteValue;

TEST(RemoteValueTest, TheTypedViewsReadOnlyWhatTheirTypeAllows) {
    struct Case {
        std::string text;
        std::optional<int64_t> number;
        std::optional<bool> flag;
    };
    // A number must take up the whole text, so a space at either end or a fraction rules it out.
    // "0" and "1" read as both number and flag, while "5" is a number alone. 4294967301 is 2^32 +
    // 5, which would come out as 5 if it were cut to 32 bits.
    const Case cases[] = {
        {"5", 5, std::nullopt},
        {"-12", -12, std::nullopt},
        {"0", 0, false},
        {"1", 1, true},
        {"4294967301", 4294967301LL, std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},  // beyond 64 bits
        {"2.5", std::nullopt, std::nullopt},
        {" 7", std::nullopt, std::nullopt},
        {"7 ", std::nullopt, std::nullopt},
        {"", std::nullopt, false},
        {"TRUE", std::nullopt, true},
        {"off", std::nullopt, false},
        {"maybe", std::nullopt, std::nullopt},
        {"[1, 0]", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const RemoteValue value(c.text);
        EXPECT_EQ(value.LongValue(), c.number) << '"' << c.text << '"';
        EXPECT_EQ(value.BooleanValue(), c.flag) << '"' << c.text << '"';
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

TEST(RemoteValueTest, DefaultsAreHeldAsTheTextsTheServiceWouldServe) {
    // The types are written out because a bare -3 is an int and a bare literal a character
    // pointer, neither of them the type meant.
    const engine::RemoteDefaults defaults{{"n", int64_t{-3}}, {"b", true}, {"t", std::string("[14,23]")}};
    EXPECT_EQ(engine::RemoteDefaultText(defaults, "n"), "-3");
    EXPECT_EQ(engine::RemoteDefaultText(defaults, "b"), "true");
    EXPECT_EQ(engine::RemoteDefaultText(defaults, "t"), "[14,23]");
    EXPECT_EQ(engine::RemoteDefaultText(defaults, "absent"), "");
}

TEST(RemoteValueTest, DependencyStatusNamesReadBack) {
    for (auto status : {engine::DependencyStatus::Available, engine::DependencyStatus::UnavailableUpdaterequired,
                        engine::DependencyStatus::UnavailableOther})
        EXPECT_EQ(engine::ParseDependencyStatus(engine::DependencyStatusName(status)), status);
    // A spelling that is not known gives nullopt and does not fall back to some status.
    EXPECT_EQ(engine::ParseDependencyStatus("available"), std::nullopt);
}

}  // namespace
