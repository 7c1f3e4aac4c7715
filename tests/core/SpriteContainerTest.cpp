/*
 * Checks the rules by which SpriteContainer picks a picture for a kind, a colour and hit points,
 * and the names under which pictures are filed. A look-up uses the first row of its kind, then the
 * entry of the colour, then the hit points, and falls back to the row's first sprite when one of
 * the last two fails. Mission icons have their own list and end in the same look-up when that
 * gives nothing.
 */
#include <gtest/gtest.h>

#include "core/SpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

namespace {
engine::Sprite MakeSprite(const char* name) {
    engine::Sprite s;
    s.name = name;
    return s;
}
}  // namespace

TEST(SpriteContainerTest, LookUpsFallBackToTheFirstSpriteOfTheFirstRow) {
    engine::Harness h;
    auto* c = engine::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
    engine::Sprite r1 = MakeSprite("r1"), r2 = MakeSprite("r2"), r3 = MakeSprite("r3"), other = MakeSprite("o"),
                   icon = MakeSprite("icon");
    c->list = {
        {EID::BOX, {{EColor::RED, {&r1, &r2, &r3}}}},
        {EID::BOX, {{EColor::GREEN, {&other}}}},  // a second row: looks-ups never reach it
        {EID::ICE, {}},                           // no entries: no fallback
    };
    struct Case {
        EColor color;
        int hp;
        const engine::Sprite* want;
    };
    // Hit points are the position counted from 1: red with 3 gives r3, while 0 and 4 lie outside
    // the three sprites and give r1. Green gives r1 as well, because the row that holds it is the
    // second one.
    const Case cases[] = {
        {EColor::GREEN, 2, &r1}, {EColor::RED, 3, &r3}, {EColor::RED, 4, &r1},
        {EColor::RED, 0, &r1},   {EColor::RED, 1, &r1}, {EColor::RED, 2, &r2},
    };
    for (const auto& k : cases) EXPECT_EQ(c->GetSpriteOrNull(EID::BOX, k.color, k.hp), k.want) << ToInt(k.color) << k.hp;
    EXPECT_EQ(c->GetSpriteOrNull(EID::OAK, EColor::RED, 1), nullptr);
    EXPECT_EQ(c->GetSpriteOrNull(EID::ICE, EColor::RED, 1), nullptr);
    // Unlike the sprite look-up, this call takes in both rows of the kind.
    EXPECT_EQ(c->GetCountOfContainer(EID::BOX).size(), 2u);
    EXPECT_TRUE(c->GetCountOfContainer(EID::OAK).empty());

    // Exception ids have a table of their own, with the same choice by colour and hit points.
    c->exceptions = {{ExceptionList::IDGRAVITY, {{EColor::RED, {&r2}}, {EColor::YELLOW, {&r3}}}}};
    EXPECT_EQ(c->GetSpriteOrNull(ExceptionList::IDGRAVITY, EColor::YELLOW, 1), &r3);
    EXPECT_EQ(c->GetSpriteOrNull(ExceptionList::IDTILE, EColor::YELLOW, 1), nullptr);

    // Mission icons: the last entry of a kind wins, and an empty one falls back to the block sprite.
    c->MissionImages = {{EID::BOX, &icon}};
    EXPECT_EQ(c->GetMissionImage(EID::BOX), &icon);
    // The later entry hides the good icon even though it is empty, so the answer is the block
    // sprite r1 and not the icon.
    c->MissionImages.push_back({EID::BOX, nullptr});
    EXPECT_EQ(c->GetMissionImage(EID::BOX), &r1);
    // Neither an icon nor a row exists for this kind, so nothing is left to fall back to.
    EXPECT_EQ(c->GetMissionImage(EID::JAM), nullptr);

    EXPECT_EQ(spritenames::Block(EID::NORMAL, EColor::RED), "Block_NORMAL_RED");
    // A colour of NONE is left out of the name, and so are hit points of 0 in the obstacle names
    // below.
    EXPECT_EQ(spritenames::Block(EID::COLOR_BOMB, EColor::NONE), "Block_COLOR_BOMB");
    EXPECT_EQ(spritenames::Obstacle(EID::ICE, EColor::NONE, 2), "Obstacle_ICE_HP2");
    EXPECT_EQ(spritenames::Obstacle(EID::GIFTBOX, EColor::RED, 0), "Obstacle_GIFTBOX_RED");
    EXPECT_EQ(spritenames::Mission(EID::DROP_RELIC1), "Mission_DROP_RELIC1");
    EXPECT_EQ(spritenames::GravityPalette(EDirection::LEFT), "Marker_Gravity_LEFT");
}
