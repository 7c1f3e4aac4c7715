// The authored services: sound clips by field name and the sprite tables by sprite name.
#include <gtest/gtest.h>

#include "core/SoundManager.h"
#include "core/SpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "platform/testing/Harness.h"
#include "scenes/SharedServices.h"

TEST(SharedServicesTest, SoundTemplateHasEveryClipSourcesAndTracks) {
    engine::Harness h;
    scenes::RegisterSharedServices();
    scenes::RegisterSharedServices();  // twice is harmless
    auto* root = engine::Instantiate("SoundManager");
    ASSERT_NE(root, nullptr);
    auto* sound = root->GetComponent<SoundManager>();
    ASSERT_NE(sound, nullptr);
    // Each entry pairs a name with a pointer to a member, so a clip added to that list is checked
    // here without a change to the test, and a failure prints its name.
    for (const auto& f : SoundManager::ClipFields()) EXPECT_NE(sound->*(f.clip), nullptr) << f.name;
    ASSERT_EQ(sound->sceneBGM.size(), 2u);
    EXPECT_TRUE(sound->sceneBGM[0] && sound->sceneBGM[1]);
    EXPECT_EQ(sound->SFXSource.size(), 4u);
    EXPECT_EQ(sound->soundClip.size(), 70u);
    // The numbered list has to hold the same clip as the named field, because animations ask for
    // sounds by number.
    EXPECT_EQ(sound->soundClip[23], sound->BombDoubleRainbow);
    sound->PlayBGM(1);
    EXPECT_TRUE(sound->BGMSource->isPlaying());
}

// Only three pictures are registered, so the rest of the tables must stay empty and be reported by
// name.
TEST(SharedServicesTest, SpriteTablesFindPicturesByNameAndLeaveMissingOnesEmpty) {
    engine::Harness h;
    // The sprite registry is cleared at both ends of the test, so that pictures from other tests
    // cannot fill the gaps checked here and these three do not leak out.
    engine::Sprites::Clear();
    engine::Sprite red;
    red.name = spritenames::Obstacle(EID::BOX, EColor::NONE, 1);
    const engine::Sprite* box1 = engine::Sprites::Add(red);
    red.name = spritenames::Obstacle(EID::BOX, EColor::NONE, 2);
    const engine::Sprite* box2 = engine::Sprites::Add(red);
    red.name = spritenames::Block(EID::NORMAL, EColor::BLUE);
    const engine::Sprite* blue = engine::Sprites::Add(red);

    auto* c = engine::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
    const auto missing = scenes::FillSpriteTables(*c);
    // Hit points count from 1 in the look-up: 1 gives the HP1 picture and 2 the next one.
    EXPECT_EQ(c->GetSpriteOrNull(EID::BOX, EColor::NONE, 1), box1);
    EXPECT_EQ(c->GetSpriteOrNull(EID::BOX, EColor::NONE, 2), box2);
    EXPECT_EQ(c->GetSpriteOrNull(EID::NORMAL, EColor::BLUE, 1), blue);
    EXPECT_EQ(c->GetSpriteOrNull(EID::NORMAL, EColor::RED, 1), nullptr);
    // No mission picture was added, so the kind's first block sprite stands in for it.
    EXPECT_EQ(c->GetMissionImage(EID::BOX), box1);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Block_NORMAL_RED"), missing.end());
    EXPECT_NE(std::find(missing.begin(), missing.end(), "Tile_LADDER"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Block_NORMAL_BLUE"), missing.end());
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "Tile_VOID"), missing.end());  // void cells have no picture
    engine::Sprites::Clear();
}

TEST(SharedServicesTest, TheGamesSpriteManifestFillsEveryTableEntry) {
    engine::Harness h;
    engine::Sprites::Clear();
    ASSERT_TRUE(engine::Sprites::LoadManifest("Sprites/manifest"));
    auto* c = engine::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
    const auto missing = scenes::FillSpriteTables(*c);
    // The message is evaluated only when the check fails, which is why front() is not called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, e.g. " << missing.front();
    EXPECT_NE(c->GetSpriteOrNull(EID::ICE, EColor::NONE, 3), nullptr);
    EXPECT_NE(c->GetSpriteOrNull(EID::GIFTBOX, EColor::BLUE, 1), nullptr);
    // Tiles use the colour slot of the table for their tile kind, hence the cast.
    EXPECT_NE(c->GetSpriteOrNull(ExceptionList::IDTILE, static_cast<EColor>(ToInt(ETileKind::START)), 1), nullptr);
    engine::Sprites::Clear();
}
