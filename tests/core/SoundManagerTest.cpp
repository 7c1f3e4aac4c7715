/*
 * Checks the sound service: which source an effect gets, how clip numbers map to clip fields, how
 * volumes follow the player's switches, and how music changes tracks. The fixture builds a
 * SoundManager by hand with one music source, three effect sources and two tracks, in place of the
 * authored template. Volumes are applied once per frame, so those checks step the harness after
 * each change, while the music calls act at once. The last test needs no manager and checks that
 * the sound files can be loaded.
 */
#include <gtest/gtest.h>

#include "core/PlayerData.h"
#include "platform/core/Log.h"
#include "core/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/testing/Harness.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;

namespace {

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        auto* g = GameObject::Create("SoundManager");
        sound = g->AddComponent<SoundManager>();
        sound->BGMSource = g->AddComponent<AudioSource>();
        for (int i = 0; i < 3; ++i) sound->SFXSource.emplace_back(g->AddComponent<AudioSource>());
        sound->sceneBGM = {&map, &stage};
    }
    engine::Harness harness;
    SoundManager* sound = nullptr;
    AudioClip map{"map", "", 1, -1}, stage{"stage", "", 1, -1}, effect{"fx", "", 1, -1};
};

}  // namespace

TEST_F(SoundManagerTest, EffectsGoToTheFirstIdleSourceOrTheFirstWhenAllAreBusy) {
    EXPECT_EQ(sound->GetEffectSource(), sound->SFXSource[0].get());
    // Playing on the first source makes it busy, so the next effect must go to the second.
    sound->SFXSource[0]->clip = &effect;
    sound->SFXSource[0]->Play();
    EXPECT_EQ(sound->GetEffectSource(), sound->SFXSource[1].get());
    for (auto& s : sound->SFXSource) {
        s->clip = &effect;
        s->Play();
    }
    // With all three busy the first source is taken again, so an effect cuts off a running one and
    // is not dropped.
    EXPECT_EQ(sound->GetEffectSource(), sound->SFXSource[0].get());
}

TEST_F(SoundManagerTest, NumberTableFollowsTheClipFields) {
    const auto& fields = SoundManager::ClipFields();
    EXPECT_EQ(fields.front().name, "IntroSFX");
    EXPECT_EQ(fields.back().name, "BandageCreate");
    // Finds the field name behind a clip number by comparing member pointers; an empty name means
    // that no field matches.
    auto nameOf = [&](int number) {
        for (const auto& f : fields)
            if (f.clip == SoundManager::NumberedClips()[size_t(number)]) return f.name;
        return std::string_view{};
    };
    // Samples from the table, which does not follow the field order throughout: IntroSFX is the
    // first field but has number 66.
    const std::pair<int, std::string_view> table[] = {
        {0, "DailyBonus"}, {23, "BombDoubleRainbow"}, {30, "ClearFirework"}, {31, "ClearBravo"},
        {62, "Gear"},      {63, "RelicDrop"},         {65, "RouletteItem"},  {66, "IntroSFX"},
        {67, "Lemon"},     {68, "GiftBoxOpen"},       {69, "StageButtnClick"},
    };
    for (const auto& [number, name] : table) EXPECT_EQ(nameOf(number), name) << number;

    // Out-of-range numbers and a missing sound service do nothing.
    AnimationListener* anim = GameObject::Create("Listener")->AddComponent<AnimationListener>();
    // Valid numbers run from 0 to 69, so 70 is the first one past the end.
    anim->Play(70);
    anim->Play(-1);
    anim->Play(23);
    // Animation events reach the method by its name, so "Play" has to be known to CallOperation.
    EXPECT_TRUE(anim->CallOperation("Play", 23));
}

TEST_F(SoundManagerTest, VolumesFollowTheSwitchesEveryFrame) {
    auto* player = GameObject::Create("Player")->AddComponent<PlayerData>();
    // The player's switches are on by default, and one frame is enough to bring the music to its
    // full volume of 0.8.
    harness.Step();
    EXPECT_FLOAT_EQ(sound->BGMSource->volume, 0.8f);
    player->SetIsPlaySFX(false);
    harness.Step();
    for (auto& s : sound->SFXSource) EXPECT_FLOAT_EQ(s->volume, 0.f);
    EXPECT_FLOAT_EQ(sound->BGMSource->volume, 0.8f);
    // Silences the music while its own switch stays on.
    sound->IsAdsTime = true;
    harness.Step();
    EXPECT_FLOAT_EQ(sound->BGMSource->volume, 0.f);
}

TEST_F(SoundManagerTest, MusicSwitchesTracksAndABadNumberKeepsTheCurrentOne) {
    sound->PlayBGM(0);
    EXPECT_EQ(sound->BGMSource->clip, &map);
    EXPECT_TRUE(sound->BGMSource->isPlaying());
    engine::LogCapture log;
    // With two tracks the valid numbers are 0 and 1. The bad one is logged and the map track plays
    // on.
    sound->PlayBGM(2);
    EXPECT_TRUE(log.Contains("this"));
    EXPECT_EQ(sound->BGMSource->clip, &map);
    EXPECT_TRUE(sound->BGMSource->isPlaying());
    sound->PauseBGM();
    EXPECT_FALSE(sound->BGMSource->isPlaying());
    sound->ResumeRGM();
    EXPECT_TRUE(sound->BGMSource->isPlaying());
    // A number in range whose track is empty is a different case from a bad number: it stops the
    // music.
    sound->sceneBGM[1] = nullptr;
    sound->PlayBGM(1);
    EXPECT_FALSE(sound->BGMSource->isPlaying());
}

// Loads each clip by its field name, so a renamed field without a renamed file fails here.
TEST(SoundFilesTest, EveryClipNameAndBothTracksHaveAFile) {
    for (const auto& f : SoundManager::ClipFields())
        EXPECT_NE(engine::AudioClips::Load("Sounds/" + std::string(f.name)), nullptr) << f.name;
    EXPECT_NE(engine::AudioClips::Load("Sounds/Music_Map"), nullptr);
    EXPECT_NE(engine::AudioClips::Load("Sounds/Music_Stage"), nullptr);
}
