#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/content/JsonDepthCheck.h"

namespace {

struct DepthCase {
    const char* text;
    std::optional<size_t> tooDeep;  // with a limit of 2
};

const DepthCase kDepthCases[] = {
    {R"({"a": [1]})", std::nullopt},
    {R"({"a": [[1]]})", 7},
    {R"({"a": "[[[[", "b": [1]})", std::nullopt},          // brackets in strings
    {R"({"a": "\"[[[", "b": [1]})", std::nullopt},         // after an escaped quote, still in the string
    {"{\"a\": [1] // [[[[\n}", std::nullopt},              // in a line comment
    {"{\"a\": /* [[[[ */ [1]}", std::nullopt},             // in a block comment
    {"]]]]{\"a\": [[1]]}", 11},                            // closing brackets first do not make room
    {"[[[", 2},                                            // unfinished text still counts
};

TEST(JsonDepthCheckTest, FindsTheFirstBracketPastTheLimitOutsideStringsAndComments) {
    for (const DepthCase& c : kDepthCases) EXPECT_EQ(engine::JsonDepthCheck::FirstTooDeep(c.text, 2), c.tooDeep) << c.text;
}

}  // namespace
