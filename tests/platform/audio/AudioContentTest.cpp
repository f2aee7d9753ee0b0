/*
 * Builds an AudioSource from content JSON and checks both directions of its clip field: a path in
 * the document becomes a loaded clip, and writing the object gives the same path back. The staged
 * object is moved into the active scene before an Event plays it by method name.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentSystem.h"
#include "platform/content/Event.h"
#include "platform/core/Runtime.h"

using namespace engine;

namespace {

TEST(AudioContentTest, ASourceFromContentHoldsItsClipAndPlaysThroughAnEvent) {
    Runtime runtime;
    // Play needs an AudioModule in the runtime, and the frame-clock output lets the test run
    // without a sound device.
    runtime.AddModule<AudioModule>(AudioModule::Output::FrameClock);
    ContentSystem& content = ContentSystem::Install(runtime);
    auto document = content.BuildStaged(Json::parse(R"({"name": "Speaker", "id": "speaker",
        "components": [{"type": "AudioSource", "clip": "audio/pop.wav", "volume": 0.5, "playOnAwake": false}]})"),
                                        "speaker.json");
    SceneObject& speaker = *document.root;
    runtime.MoveToScene(speaker, runtime.activeScene());
    auto* source = speaker.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->clip, nullptr);
    EXPECT_GT(source->clip->length(), 0.0);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    EXPECT_EQ(content.Write(speaker)["components"][0]["clip"], "audio/pop.wav");

    Event play;
    play.AddCall(*source, "Play");
    play.Invoke();
    runtime.Step();
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioContentTest, AMissingClipFileIsAContentErrorNamingTheField) {
    Runtime runtime;
    ContentSystem& content = ContentSystem::Install(runtime);
    try {
        // No AudioModule is added here: the clip is resolved while the document is built, so a
        // missing file fails before anything plays.
        content.BuildStaged(Json::parse(R"({"name": "Speaker", "components": [{"type": "AudioSource", "clip": "audio/none.wav"}]})"),
                            "speaker.json");
        FAIL() << "no error";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.field(), "AudioSource.clip");
        EXPECT_NE(std::string(e.what()).find("audio/none.wav"), std::string::npos) << e.what();
    }
}

}  // namespace
