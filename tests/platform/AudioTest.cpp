/*
 * Plays audio sources against a harness backend that records calls, then compares the recorded
 * list with what was asked. Clips are made in memory with a chosen length, so the end of playback
 * depends on stepped time and not on a file. Play, Pause and Stop are method calls, whereas volume
 * and mute are plain fields, so a step follows each change to let it reach the backend. The last
 * test instead loads clips from the resources.
 */
#include <gtest/gtest.h>

#include <deque>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/testing/Harness.h"

using namespace engine;

namespace {

using K = AudioCall::Kind;

// A clip with a known length, without a file.
const AudioClip* Clip(const char* name, float length) {
    // A deque keeps its elements in place when it grows, so pointers handed out earlier stay
    // valid; a vector could move them. Being static, it also outlives the sources of each test.
    static std::deque<AudioClip> clips;
    clips.push_back(AudioClip{name, "", length, -1});
    return &clips.back();
}

struct AudioTest : testing::Test {
    // A member of the fixture, so each test starts with its own harness and an empty call list.
    Harness h;
    AudioSource* Source(const char* name) { return GameObject::Create(name)->AddComponent<AudioSource>(); }
};

}  // namespace

TEST_F(AudioTest, TheNullBackendRecordsWhichSourcePlaysWhat) {
    AudioSource* music = Source("Music");
    music->clip = Clip("theme", 30);
    music->loop = true;
    music->volume = 0.4f;
    AudioSource* fx = Source("Effects");

    music->Play();
    fx->PlayOneShot(Clip("pop", 0.2f), 0.5f);
    fx->PlayOneShot(nullptr);  // a missing clip is skipped quietly
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    music->volume = 0.8f;
    h.Step();
    music->mute = true;
    h.Step();
    music->Stop();

    const auto& calls = h.audioCalls();
    // The null one-shot leaves no record, so there are seven calls and not eight.
    ASSERT_EQ(calls.size(), 7u);
    // Muting is reported as SetVolume with 0, and the later Stop still carries that 0 although the
    // volume field holds 0.8.
    struct Expect {
        K kind;
        const char* source;
        const char* clip;
        float volume;
        bool loop;
    } expected[] = {
        {K::Play, "Music", "theme", 0.4f, true},       {K::PlayOneShot, "Effects", "pop", 0.5f, false},
        {K::Pause, "Music", "theme", 0.4f, true},      {K::Resume, "Music", "theme", 0.4f, true},
        {K::SetVolume, "Music", "theme", 0.8f, true},  {K::SetVolume, "Music", "theme", 0.f, true},
        {K::Stop, "Music", "theme", 0.f, true},
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(calls[i].kind, expected[i].kind);
        EXPECT_EQ(calls[i].source, expected[i].source);
        // One side is made a std::string so that the text is compared; == on two C strings would
        // compare addresses.
        EXPECT_EQ(calls[i].sourceId, (expected[i].source == std::string("Music") ? music : fx)->GetInstanceID());
        EXPECT_EQ(calls[i].clip, expected[i].clip);
        EXPECT_FLOAT_EQ(calls[i].volume, expected[i].volume);
        EXPECT_EQ(calls[i].loop, expected[i].loop);
    }
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, PlayingEndsWithTheClipUnlessItLoops) {
    AudioSource* once = Source("once");
    once->clip = Clip("short", 0.1f);
    AudioSource* looping = Source("loop");
    looping->clip = Clip("short", 0.1f);
    looping->loop = true;
    once->Play();
    looping->Play();
    // Five frames stay short of the clip's 0.1 s and the three after them pass it, so the two
    // checks lie on either side of the end.
    h.Step(5);
    EXPECT_TRUE(once->isPlaying());
    h.Step(3);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    once->Play();  // plays again from the start
    EXPECT_TRUE(once->isPlaying());
}

TEST_F(AudioTest, ASourceOnADestroyedObjectStops) {
    AudioSource* s = Source("doomed");
    s->clip = Clip("long", 10);
    s->Play();
    s->PlayOneShot(Clip("blip", 5));
    // Drops the two play calls, so what remains was caused by the destruction.
    h.ClearAudioCalls();
    Destroy(s->gameObject());
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // reads as destroyed at once: nothing more plays
    h.Step();
    const auto& calls = h.audioCalls();
    // Each sound still running gets its own Stop: first the source's clip, then the one-shot.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, K::Stop);
    EXPECT_EQ(calls[0].clip, "long");
    EXPECT_EQ(calls[1].kind, K::Stop);
    EXPECT_EQ(calls[1].clip, "blip");
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceFirstRuns) {
    GameObject* g = GameObject::Create("ambient");
    // Deactivated before the source is added, so clip and playOnAwake are in place before it first
    // runs.
    g->SetActive(false);
    auto* s = g->AddComponent<AudioSource>();
    s->clip = Clip("wind", 3);
    s->playOnAwake = true;
    h.Step();
    EXPECT_TRUE(h.audioCalls().empty());
    g->SetActive(true);
    h.Step();
    ASSERT_EQ(h.audioCalls().size(), 1u);
    EXPECT_EQ(h.audioCalls()[0].clip, "wind");
}

TEST(AudioClipTest, ClipsLoadFromResourcesWithTheirLength) {
    const AudioClip* c = AudioClips::Load("Sounds/Demo/press");
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->length, 0.12f, 1e-3);
    // Loading the same path again returns the same clip, so pointers can be compared.
    EXPECT_EQ(AudioClips::Load("Sounds/Demo/press"), c);
    EXPECT_EQ(AudioClips::Load("Sounds/Demo/none"), nullptr);
    // A path that climbs out of the resource folder gives null, just as a missing clip does.
    EXPECT_EQ(AudioClips::Load("../outside"), nullptr);
}
