/*
 * Exercises picture loading through the texture cache and checks the result by size, by object
 * identity and by pixels read back. An SVG is rasterised for the size it is drawn at, rounded to a
 * bucket, whereas a PNG keeps its own size. The turn, flip and tint tests use a picture that is
 * red on the left and blue on the right, so a mistake shows in which colour lands where. Files
 * that can't be used must raise an error that names them.
 */
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "TempDir.h"
#include "platform/render/RenderError.h"

namespace {

using engine::Affine2;
using engine::Color;
using engine::Rect;
using engine::TextureCache;
using rendertest::DataDir;
using rendertest::RenderFixture;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class TextureCacheTest : public RenderFixture {
protected:
    TextureCache textures{*display};
};

TEST_F(TextureCacheTest, SvgReportsItsDeclaredSize) {
    const engine::SpriteImage& image = textures.Image(DataDir / "halves.svg");
    EXPECT_EQ(image.width, 20);
    EXPECT_EQ(image.height, 10);
    EXPECT_TRUE(image.vector);
}

TEST_F(TextureCacheTest, SvgIsRasterisedAtTheBucketOfTheDrawnSize) {
    const engine::Texture& large = textures.Get(DataDir / "halves.svg", 300, 150);
    EXPECT_EQ(large.Width(), TextureCache::Bucket(300));
    EXPECT_EQ(large.Height(), TextureCache::Bucket(150));
    // Addresses are compared: 299 by 149 falls in the same buckets as 300 by 150 and must return
    // the very same texture, while 40 by 20 needs another.
    EXPECT_EQ(&textures.Get(DataDir / "halves.svg", 299, 149), &large);
    EXPECT_NE(&textures.Get(DataDir / "halves.svg", 40, 20), &large);
}

// A picture named in content that is a FIFO once hung the game.
TEST_F(TextureCacheTest, APictureThatIsNoRegularFileIsRefusedAtOnce) {
    testsupport::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "pipe.svg";
    // Opening a FIFO to read normally blocks until something opens it to write, and nothing does
    // here, so the refusal has to come before such an open.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    try {
        textures.Image(fifo);
        ADD_FAILURE() << "read a FIFO";
    } catch (const engine::RenderError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open image '" + fifo.string() + "': it is not a regular file");
    }
}

TEST(TextureCacheBucket, RoundsUpInStepsThatGrowWithTheSize) {
    struct Case {
        int asked, bucket;
    };
    // Sizes already on a step stay put (8, 64) and the next size goes up to the following step: 65
    // gives 72, a step of 8, and 1025 gives 1152, a step of 128. The result is capped at 4096, so
    // for 9000 it is smaller than what was asked.
    for (const Case& c : {Case{1, 8}, Case{8, 8}, Case{9, 16}, Case{64, 64}, Case{65, 72}, Case{130, 144},
                          Case{1000, 1024}, Case{1025, 1152}, Case{9000, 4096}}) {
        EXPECT_EQ(TextureCache::Bucket(c.asked), c.bucket) << c.asked;
    }
}

TEST_F(TextureCacheTest, RotatedQuarterTurnLandsWhereExpected) {
    // Quarter turn clockwise on screen (y down): the picture's x axis points down.
    const Affine2 turn{0, 1, -1, 0, 40, 10};
    // The matrix takes (x, y) to (40 - y, 10 + x): the corner (0, 0) lands on (40, 10) and the
    // corner (40, 20) on (20, 50).
    renderer.DrawTexture(textures.Get(DataDir / "halves.svg", 40, 20), turn, {40, 20});
    // Drawn over x 20..40, y 10..50: the red left half on top, the blue right half below.
    EXPECT_TRUE(ColorAt(30, 20, Red));
    EXPECT_TRUE(ColorAt(30, 40, Blue));
    EXPECT_TRUE(ColorAt(21, 12, Red));
    EXPECT_TRUE(ColorAt(38, 48, Blue));
    EXPECT_TRUE(ColorAt(18, 30, Background));
    EXPECT_TRUE(ColorAt(42, 30, Background));
    EXPECT_TRUE(ColorAt(30, 8, Background));
    EXPECT_TRUE(ColorAt(30, 52, Background));
}

struct TintCase {
    const char* name;
    Color tint;
    engine::Flip flip;
    Color left;  // what the left half of the drawn picture shows over black
    Color right;
};

class TintTest : public TextureCacheTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(TintTest, TintAndFlipChangeWhatIsDrawn) {
    const TintCase& c = GetParam();
    renderer.DrawTexture(textures.Get(DataDir / "halves.svg", 40, 20), Rect{12, 22, 40, 20}, c.tint, c.flip);
    EXPECT_TRUE(ColorAt(20, 32, c.left));
    EXPECT_TRUE(ColorAt(44, 32, c.right));
}

// Tint multiplies each channel, so red under 0.5, 1, 0.5 becomes 0.5, 0, 0. Half opacity over
// black gives the same: 1 * 0.5 + 0 * 0.5. FlippedY leaves both colours in place, as the halves
// lie side by side.
INSTANTIATE_TEST_SUITE_P(
    Texture, TintTest,
    ::testing::Values(TintCase{"Plain", Color::White(), {}, Red, Blue},
                      TintCase{"FlippedX", Color::White(), {.x = true}, Blue, Red},
                      TintCase{"FlippedY", Color::White(), {.y = true}, Red, Blue},
                      TintCase{"Darkened", Color{0.5f, 1, 0.5f, 1}, {}, Color{0.5f, 0, 0, 1}, Color{0, 0, 0.5f, 1}},
                      TintCase{"HalfTransparent", Color{1, 1, 1, 0.5f}, {}, Color{0.5f, 0, 0, 1},
                               Color{0, 0, 0.5f, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextureCacheTest, PngLoadsAtItsOwnSize) {
    renderer.FillRect(Rect{0, 0, 32, 64}, Red);
    testsupport::TempDir dir;
    const auto file = dir.path() / "half-red.png";
    display->Screenshot(file);
    const engine::Texture& png = textures.Get(file, 200, 200);
    EXPECT_EQ(png.Width(), 64);
    EXPECT_FALSE(textures.Image(file).vector);
    // Blue replaces the earlier drawing so that neither half can pass on what was already on the
    // target; the background colour on the right must come from the file.
    renderer.Clear(Color{0, 0, 1, 1});
    renderer.DrawTexture(png, Rect{0, 0, 64, 64});
    EXPECT_TRUE(ColorAt(10, 10, Red));
    EXPECT_TRUE(ColorAt(50, 10, Background));
}

TEST_F(TextureCacheTest, BadFilesAreNamedInTheError) {
    testsupport::TempDir dir;
    // SDL_image's reader leaves stray marks in a dashed stroke, different at each load.
    std::ofstream(dir.path() / "dashed.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)"
                                             << R"(<path d="M2 2 L18 18" stroke="#000" stroke-dasharray="4 2"/></svg>)";
    for (const auto& file : {DataDir / "missing.svg", DataDir / "not-an-image.svg", DataDir / "not-an-image.png",
                             dir.path() / "picture.gif", dir.path() / "missing.png", dir.path() / "dashed.svg"}) {
        try {
            textures.Get(file);
            ADD_FAILURE() << "expected a RenderError for " << file;
        } catch (const engine::RenderError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
        }
    }
}

}  // namespace
