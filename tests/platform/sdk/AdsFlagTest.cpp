/*
 * Passes argument lists to CommandLine::Parse and checks the fill rate and load time that --ads
 * sets, or the exact text of the error. A spec is a list of items separated by commas, and a value
 * it does not set keeps its default of 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/CommandLine.h"

namespace {

using engine::CommandLine;
using engine::CommandLineError;

TEST(AdsFlagTest, SpecsSetFillRateAndLoadTime) {
    struct Case {
        const char* spec;
        double fill, load;
    };
    // "fail" sets the fill rate to 0 and leaves the load time alone, so "fill=0.9,fail" ends at 0
    // and 1.
    for (const Case& c : {Case{"fill=0.8", 0.8, 1}, Case{"fail", 0, 1}, Case{"fill=1", 1, 1}, Case{"fill=0", 0, 1},
                          Case{"load=2.5", 1, 2.5}, Case{"fill=0.5,load=0", 0.5, 0}, Case{"fill=0.9,fail", 0, 1}}) {
        CommandLine line = CommandLine::Parse({"--ads", c.spec});
        EXPECT_DOUBLE_EQ(line.ads.fillRate, c.fill) << c.spec;
        EXPECT_DOUBLE_EQ(line.ads.loadSeconds, c.load) << c.spec;
    }
    CommandLine none = CommandLine::Parse({"--headless"});
    EXPECT_DOUBLE_EQ(none.ads.fillRate, 1);
    EXPECT_DOUBLE_EQ(none.ads.loadSeconds, 1);
}

TEST(AdsFlagTest, BadSpecsNameTheFlagAndTheItem) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    // The message quotes the item at fault and not the whole spec: "fill=0.5," has a second, empty
    // item after its comma, reported as ''. A spec that is empty as a whole has its own message.
    const Case cases[] = {
        {{"--ads", "fill=1.5"}, "--ads: 'fill=1.5': expected a fill rate from 0 to 1, such as fill=0.8"},
        {{"--ads", "fill=-0.1"}, "--ads: 'fill=-0.1': expected a fill rate from 0 to 1, such as fill=0.8"},
        {{"--ads", "fill=lots"}, "--ads: 'fill=lots': expected a fill rate from 0 to 1, such as fill=0.8"},
        {{"--ads", "fill="}, "--ads: 'fill=': expected a fill rate from 0 to 1, such as fill=0.8"},
        {{"--ads", "load=-1"}, "--ads: 'load=-1': expected a load time in seconds from 0 to 3600, such as load=1.5"},
        {{"--ads", "fill"}, "--ads: 'fill' is unknown (fill=F, load=S and fail are known)"},
        {{"--ads", "fill=0.5,"}, "--ads: '' is unknown (fill=F, load=S and fail are known)"},
        {{"--ads", "nofill"}, "--ads: 'nofill' is unknown (fill=F, load=S and fail are known)"},
        {{"--ads", ""}, "--ads: empty: expected fill=F, load=S or fail"},
        {{"--ads"}, "--ads needs a value"},
    };
    for (const Case& c : cases) {
        try {
            CommandLine::Parse(c.args);
            // Reached when Parse accepts the arguments; without it a bad spec that raised no error
            // would pass.
            ADD_FAILURE() << c.message << ": no error";
        } catch (const CommandLineError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
