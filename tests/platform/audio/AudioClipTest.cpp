/*
 * Checks how WAV files become clips, using real files in a temporary folder. The tests compare the
 * returned pointers to tell a shared clip from a second decode, and they rewrite a file after its
 * first load so that a second decode would show in the sample count. Failed loads must throw an
 * AudioError that begins with the path and must leave nothing behind in the cache.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioError.h"
#include "platform/audio/ClipPrefetch.h"
#include "platform/audio/WavFile.h"

namespace engine {
namespace {

// Written at kMixRate, so a loaded clip's samples() can be compared directly with the frame count
// given here.
WavData Tone(size_t frames, float value) { return {kMixRate, 1, std::vector<float>(frames, value)}; }

TEST(AudioClipTest, LoadsAContentWavForTheMixer) {
    const std::filesystem::path file = std::filesystem::path(PP_CONTENT_DIR) / "audio" / "pop.wav";
    const WavData wav = WavFile::Read(file);
    const auto clip = AudioClip::Load(file);
    EXPECT_EQ(clip->name(), "pop");
    EXPECT_EQ(clip->path(), file);
    EXPECT_EQ(clip->channels(), wav.channels);
    EXPECT_EQ(clip->frequency(), kMixRate);
    EXPECT_EQ(clip->samples(), wav.Frames());
    EXPECT_DOUBLE_EQ(clip->length(), double(wav.Frames()) / kMixRate);
    EXPECT_EQ(clip->buffer()->Frames(), wav.Frames());
}

TEST(AudioClipTest, AFileIsDecodedOnceHoweverItsPathIsSpelled) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "tone.wav";
    WavFile::Write(file, Tone(100, 0.5f));
    const auto first = AudioClip::Load(file);

    WavFile::Write(file, Tone(200, 0.25f));  // a second decode would see this
    EXPECT_EQ(AudioClip::Load(file), first);
    // No "sub" folder is created, so matching this spelling to the cached clip can't depend on
    // that folder existing.
    EXPECT_EQ(AudioClip::Load(dir.path() / "." / "sub" / ".." / "tone.wav"), first);
    EXPECT_EQ(first->samples(), 100u);

    WavFile::Write(dir.path() / "other.wav", Tone(100, 0.5f));
    EXPECT_NE(AudioClip::Load(dir.path() / "other.wav"), first);
}

TEST(AudioClipTest, AFileThatCannotBeDecodedIsAnErrorNamingItAndIsNotCached) {
    testsupport::TempDir dir;
    const auto missing = dir.path() / "missing.wav";
    const auto broken = dir.path() / "broken.wav";
    std::ofstream(broken) << "not a sound";
    for (const auto& file : {missing, broken}) {
        SCOPED_TRACE(file);
        try {
            AudioClip::Load(file);
            ADD_FAILURE() << "loaded " << file;
        } catch (const AudioError& e) {
            // rfind with position 0 can only match at the start, so a result of 0 means the
            // message begins with the path.
            EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": ", 0), 0u) << e.what();
        }
    }
    // The path that just failed now holds 10 valid frames; a remembered failure would throw here.
    WavFile::Write(broken, Tone(10, 0.5f));
    EXPECT_EQ(AudioClip::Load(broken)->samples(), 10u);
}

TEST(AudioClipTest, AFolderPrefetchedOnItsOwnThreadIsDecodedOnceAndItsBrokenFilesFailWhenLoaded) {
    testsupport::TempDir dir;
    const auto tone = dir.path() / "tone.wav";
    const auto broken = dir.path() / "broken.wav";
    WavFile::Write(tone, Tone(100, 0.5f));
    std::ofstream(broken) << "not a sound";
    std::shared_ptr<const AudioClip> during;
    {
        // The inner scope destroys the prefetch before tone.wav is rewritten below, while the clip
        // it shares stays held by `during`.
        ClipPrefetch prefetch(dir.path());
        during = AudioClip::Load(tone);  // decoded here or by the prefetch, once either way
    }
    WavFile::Write(tone, Tone(200, 0.25f));  // a second decode would see this
    EXPECT_EQ(AudioClip::Load(tone), during);
    EXPECT_EQ(during->samples(), 100u);
    try {
        AudioClip::Load(broken);
        ADD_FAILURE() << "loaded " << broken;
    } catch (const AudioError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(broken.string() + ": ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace engine
