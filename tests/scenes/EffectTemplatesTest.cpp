/*
 * Shows the effect kinds through a ParticleManager backed by a filled object pool, then lets time
 * run until they are gone. Templates are registered first, because the pool is filled from their
 * names and counts before effects are asked for.
 */
#include <gtest/gtest.h>

#include "core/DynamicObjectPool.h"
#include "core/ParticleManager.h"
#include "platform/core/Template.h"
#include "platform/testing/Harness.h"
#include "scenes/EffectTemplates.h"

using namespace engine;

TEST(EffectTemplatesTest, EveryKindShowsAnEffectThatGoesAwayAgain) {
    Harness h(0.1f);
    scenes::RegisterEffectTemplates();
    for (const auto& [name, count] : scenes::EffectPoolTemplates()) EXPECT_TRUE(Templates::Has(name)) << name;

    auto* pool = GameObject::Create("Pool")->AddComponent<DynamicObjectPool>();
    for (const auto& [name, count] : scenes::EffectPoolTemplates()) {
        pool->_objectPrefabs.push_back(name);
        pool->_amountToBuffer.push_back(count);
    }
    pool->Init();
    auto* particles = GameObject::Create("Particles")->AddComponent<ParticleManager>();
    Transform* parent = GameObject::Create("Effects")->transform();
    scenes::SetupParticleManager(*particles, parent);

    for (const auto& [id, name] : EnumTable<EID>::entries)
        if (id != EID::NONE && id != EID::NORMAL) particles->ShowParticle(id, EColor::RED, 0, {});
    // Two fewer than the table, for the skipped NONE and NORMAL.
    EXPECT_EQ(parent->childCount(), int(EnumTable<EID>::entries.size()) - 2);
    particles->ShowParticle(EID::NORMAL, EColor::GREEN, 0, {});
    // One of the four green jewel effects is out; it must be idle again below.
    EXPECT_EQ(pool->IdleCount(ParticleManager::JewelParticleName(EColor::GREEN)), 3u);
    ASSERT_NE(particles->CreateStarPartice({}), nullptr);

    // Twelve steps of 0.1, so 1.2 in all.
    h.Step(12);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(pool->IdleCount(ParticleManager::JewelParticleName(EColor::GREEN)), 4u);
    EXPECT_EQ(GameObject::Find(scenes::kScoreStarTemplate), nullptr);
}
