/*
 * Tests text from layout to pixels. The drawing test renders into a 256 by 128 target and scans it
 * for pixels outside the box, while the wrapping and alignment tests stay with the layout object
 * and compare its lines against its own measurements, so no glyph size is written into the
 * expectations. These tests share a fixture with a font cache and a text renderer; the last one
 * builds its own cache with a bad path.
 */
#include "platform/render/TextRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/render/RenderError.h"

namespace {

using engine::Color;
using engine::HorizontalAlign;
using engine::Rect;
using engine::TextStyle;
using engine::VerticalAlign;

class TextRendererTest : public rendertest::RenderFixture {
protected:
    TextRendererTest() : RenderFixture(256, 128) {}

    engine::FontCache fonts;
    // Built from the fixture's display and from fonts, so fonts has to stay declared above it:
    // members are initialised in declaration order.
    engine::TextRenderer text{*display, fonts};
};

std::vector<std::string> Words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

TEST_F(TextRendererTest, TextIsDrawnInsideItsBoxOnly) {
    const Rect box{20, 30, 200, 60};
    TextStyle style;
    style.pixelSize = 24;
    style.color = Color{1, 0, 0, 1};
    style.align = HorizontalAlign::Center;
    style.verticalAlign = VerticalAlign::Middle;
    text.Draw(renderer, "Pull & Pour", style, box);
    int inside = 0, outside = 0;
    float brightest = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 256; ++x) {
            if (!Drawn(x, y)) continue;
            // A pixel is judged by its centre: column 20 is tested as 20.5, inside the box that
            // starts at 20, and column 220 as 220.5, beyond its right edge.
            const bool in = box.Contains({x + 0.5f, y + 0.5f});
            (in ? inside : outside) += 1;
            brightest = std::max(brightest, At(x, y).r);
            EXPECT_EQ(At(x, y).g, 0) << "text takes the style's colour";
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(brightest, 0.95f);
}

TEST_F(TextRendererTest, WrappedLinesFitTheWidthAndKeepEveryWord) {
    const std::string sentence = "Pour the water into the glass before the timer runs out";
    TextStyle style;
    style.pixelSize = 20;
    const auto lines = text.Layout().Wrap(sentence, style, 120);
    EXPECT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(text.Layout().Measure(line, style).x, 120) << line;
        joined += line + ' ';
    }
    // Compared as words because wrapping may drop the space at a break, while the loop adds one
    // after each line.
    EXPECT_EQ(Words(joined), Words(sentence));
}

TEST_F(TextRendererTest, WordWiderThanTheBoxIsBrokenInside) {
    TextStyle style;
    style.pixelSize = 20;
    const std::string word = "Überschwänglichkeit";
    const auto lines = text.Layout().Wrap(word, style, 50);
    EXPECT_GT(lines.size(), 1u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(text.Layout().Measure(line, style).x, 50) << line;
        joined += line;
    }
    // Joined with nothing between them, the pieces must give back the word byte for byte, so a
    // break may neither add a hyphen nor lose part of a multi-byte letter such as Ü.
    EXPECT_EQ(joined, word);
}

TEST_F(TextRendererTest, NewlinesStartLinesWithoutWrapping) {
    TextStyle style;
    style.wrap = false;
    // The box is just 10 wide, so the last line staying whole shows that wrap = false is honoured.
    // The two newlines in a row give an empty line of their own.
    const auto lines = text.Layout().Arrange("one\n\nthree words here", style, Rect{0, 0, 10, 100});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text, "three words here");
    EXPECT_LT(lines[0].position.y, lines[1].position.y);
    EXPECT_LT(lines[1].position.y, lines[2].position.y);
}

struct AlignCase {
    HorizontalAlign align;
    VerticalAlign verticalAlign;
    float left;  // expected left edge of the line, from its width w and the box 10,20,200x100
    float top;   // expected top edge of the block, from its height h
    const char* name;
};

class AlignTest : public TextRendererTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, LineSitsWhereItsAlignmentPutsIt) {
    const AlignCase& c = GetParam();
    TextStyle style;
    style.align = c.align;
    style.verticalAlign = c.verticalAlign;
    const Rect box{10, 20, 200, 100};
    const auto lines = text.Layout().Arrange("Level 12", style, box);
    ASSERT_EQ(lines.size(), 1u);
    const engine::Vec2 size = text.Layout().Measure("Level 12", style);
    const float width = static_cast<float>(lines[0].width);
    EXPECT_NEAR(lines[0].position.x, 10 + c.left * (200 - width), 0.5f);
    EXPECT_NEAR(lines[0].position.y, 20 + c.top * (100 - size.y), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, AlignTest,
    ::testing::Values(AlignCase{HorizontalAlign::Left, VerticalAlign::Top, 0, 0, "LeftTop"},
                      AlignCase{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f, "CenterMiddle"},
                      AlignCase{HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1, "RightBottom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontCache, MissingFontIsNamedInTheError) {
    // Construction stands outside the try block, so the bad path has to surface from Get.
    engine::FontCache fonts("/no/such/font.ttf");
    try {
        fonts.Get(engine::FontWeight::Regular, 16);
        FAIL() << "expected a RenderError";
    } catch (const engine::RenderError& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/font.ttf"), std::string::npos) << error.what();
    }
}

}  // namespace
