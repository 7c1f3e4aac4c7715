#include <gtest/gtest.h>

#include <algorithm>

#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "platform/core/Template.h"
#include "platform/render/Sprite.h"
#include "scenes/GameScene.h"
#include "support/BoardFixture.h"

// The game scene provides every template its code asks the pool for, and every picture it draws with
// is in the sprite manifest.
TEST(GameSceneTest, EveryTemplateAndPictureIsThere) {
    ASSERT_TRUE(engine::Sprites::LoadManifest("Sprites/manifest"));
    boardtest::BoardWorld w;
    for (const std::string& name : scenes::GameTemplateNames()) {
        EXPECT_TRUE(engine::Templates::Has(name)) << name;
        engine::GameObject* copy = w.scene.pool->GetObjectForType(name, false);
        ASSERT_NE(copy, nullptr) << name;
        engine::Destroy(copy);
    }
    for (const char* asked : {"GameTile", "NormalBlock", "ObstacleBlock", "Dice", "Cloud", "GiftBox", "ChameleonBlock",
                              "DuckPond", "GearCore", "Actiniaria", "Clam", "TurnBox", "TimeBombText", "BigSideObj",
                              "BigSideColorObj", "BigSideDirectionObj", "Gear", "Tablet22", "SpecialTile", "Arrow",
                              "BarricadeObj", "TunnelEntrance", "TunnelExit", "Rail", "CircleBombDummy",
                              "RainbowDummy", "GravityObj", "Particle_JewelMove", "Particle_ChangeItem", "RocketH0",
                              "RocketH5", "RocketH6", "Bomb_Bomb", "Rainbow_Rainbow", "BigBombParticle",
                              "Particle_DoubleRainbow"}) {
        const auto& names = scenes::GameTemplateNames();
        EXPECT_NE(std::find(names.begin(), names.end(), asked), names.end()) << asked;
    }
    w.Step();
    EXPECT_TRUE(scenes::MissingGameSprites().empty()) << scenes::MissingGameSprites().front();
    engine::Sprites::Clear();
}
