/*
 * Checks how a sprite's settings are found and validated: art with settings beside it takes its
 * scale and pivot from them, and art without gets 100 pixels per unit and a centred pivot. The
 * failure test then works in a temporary directory, rewriting one settings file for each bad text
 * and comparing the whole error message.
 */
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "TempDir.h"
#include "platform/render/RenderError.h"

namespace {

using engine::RenderError;
using engine::Sprite;
using engine::Vec2;
using rendertest::DataDir;

TEST(Sprite, SettingsBesideTheArtAreApplied) {
    auto sprite = Sprite::Load(DataDir / "art" / "quadrants.svg");
    EXPECT_EQ(sprite->file, DataDir / "art" / "quadrants.svg");
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 20);
    EXPECT_EQ(sprite->pivot, (Vec2{0, 1}));
}

TEST(Sprite, WithoutSettingsItIsCentredAtAHundredPixelsPerUnit) {
    auto sprite = Sprite::Load(DataDir / "art" / "square.svg");
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->pivot, (Vec2{0.5f, 0.5f}));
}

TEST(Sprite, BadFilesAndSettingsNameWhatIsWrong) {
    testsupport::TempDir dir;
    const auto art = dir.path() / "cup.svg";
    std::filesystem::copy_file(DataDir / "art" / "square.svg", art);
    // The path comes from Sprite::SettingsFile, so the expected messages follow whatever name it
    // gives the settings of this art.
    const std::string settings = "sprite settings '" + Sprite::SettingsFile(art).string() + "': ";
    struct Case {
        const char* text;
        std::string message;
    };
    const Case cases[] = {
        {"{\"pixelsPerUnit\": 0}", settings + "key 'pixelsPerUnit': expected a number above 0"},
        {"{\"pivot\": [0.5]}", settings + "key 'pivot': expected two numbers [x, y]"},
        {"{\"pivot\": \"centre\"}", settings + "key 'pivot': expected two numbers [x, y]"},
        {"{\"ppu\": 50}", settings + "key 'ppu': unknown key (expected pixelsPerUnit or pivot)"},
        {"[100]", settings + "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before Load reads it. Opening truncates, so nothing of the previous case remains.
        std::ofstream(Sprite::SettingsFile(art)) << c.text;
        try {
            Sprite::Load(art);
            ADD_FAILURE() << "expected a RenderError";
        } catch (const RenderError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    EXPECT_THROW(Sprite::Load(dir.path() / "missing.png"), RenderError);
    // This file exists, unlike the one above, so the error has to come from what it is rather than
    // from its absence.
    std::ofstream(dir.path() / "notes.txt") << "text";
    EXPECT_THROW(Sprite::Load(dir.path() / "notes.txt"), RenderError);
}

}  // namespace
