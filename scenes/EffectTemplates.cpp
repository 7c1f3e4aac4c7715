/*
 * Builds the effect objects that the particle service shows, and tells the pool and that service
 * which template names to use. A template is a function that puts a sprite and, except on the hint
 * arrow, a countdown on a fresh object. AddParticleServices is the way in for a scene: it
 * registers the templates, appends the pooled ones to the pool's lists, then makes a
 * ParticleManager and fills it. BreakTemplate makes the names for registration, pool list and
 * particle table alike, which keeps the three in step.
 */
#include "scenes/EffectTemplates.h"

#include <algorithm>

#include "core/DynamicObjectPool.h"
#include "core/EffectComponents.h"
#include "platform/core/Template.h"
#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace scenes {
namespace {

// Effects draw above every block layer.
constexpr int kEffectOrder = 1000;
// The particle table's lists hold one entry more than this, so that indexes 0 to 5 all exist.
constexpr int kMaxEffectHp = 5;

// A colour without a case, such as NONE, gives white, which leaves the picture's own colours as
// they are.
engine::Color Tint(EColor color) {
    switch (color) {
        case EColor::RED: return {0.95f, 0.25f, 0.25f, 1};
        case EColor::YELLOW: return {1.f, 0.85f, 0.2f, 1};
        case EColor::GREEN: return {0.3f, 0.85f, 0.35f, 1};
        case EColor::BLUE: return {0.25f, 0.5f, 1.f, 1};
        case EColor::PURPLE: return {0.7f, 0.35f, 0.9f, 1};
        case EColor::ORANGE: return {1.f, 0.55f, 0.15f, 1};
        default: return engine::Color::white();
    }
}

engine::SpriteRenderer* AddSprite(engine::GameObject& root, const std::string& sprite, engine::Color tint, int order) {
    auto* sr = root.AddComponent<engine::SpriteRenderer>();
    sr->sprite = engine::Sprites::Get(sprite);
    sr->color = tint;
    sr->sortingOrder = order;
    return sr;
}

std::string BreakTemplate(EColor color) { return "Particle_Break" + std::to_string(ToInt(color)); }

// Lifetime must have a Timer field, which takes the seconds. The lambda runs later, when a copy is
// built, so it holds its own sprite name and tint.
template <class Lifetime>
void RegisterTimed(const std::string& name, std::string sprite, engine::Color tint, float seconds) {
    engine::Templates::Register(name, [sprite, tint, seconds](engine::GameObject& root) {
        AddSprite(root, sprite, tint, kEffectOrder);
        root.AddComponent<Lifetime>()->Timer = seconds;
    });
}

// Checks a jewel name from the first loop and the last name registered, so finding both means a
// whole run took place. Keep the lava template last for this to hold.
bool Registered() {
    return engine::Templates::Has(ParticleManager::JewelParticleName(EColor::RED)) &&
           engine::Templates::Has(kTimeBombLavaTemplate);
}

}  // namespace

void RegisterEffectTemplates() {
    if (Registered()) return;
    for (int c = 0; c <= ToInt(EColor::ORANGE); ++c) {
        const auto color = EColor(c);
        RegisterTimed<PooledEffect>(ParticleManager::JewelParticleName(color),
                                    "Fx_Shard_" + std::string(EnumName(color)), engine::Color::white(), 0.5f);
    }
    // Goes on to NONE, unlike the loop above, because the particle table names a break effect for
    // NONE too.
    for (int c = 0; c <= ToInt(EColor::NONE); ++c)
        RegisterTimed<ParticleUnit>(BreakTemplate(EColor(c)), "Fx_Puff", Tint(EColor(c)), 0.5f);
    // The hint arrow stays until the turn state takes it away.
    engine::Templates::Register(kHintTemplate, [](engine::GameObject& root) {
        AddSprite(root, "Marker_Arrow", engine::Color::white(), kEffectOrder);
    });
    RegisterTimed<ParticleUnit>(kScoreStarTemplate, "Fx_Star", engine::Color::white(), 1.f);
    RegisterTimed<ParticleUnit>(kTimeBombIceTemplate, "Fx_IceShard", engine::Color::white(), 1.f);
    RegisterTimed<ParticleUnit>(kTimeBombLavaTemplate, "Fx_Glow", Tint(EColor::ORANGE), 1.f);
}

// Jewel effects get 4 copies each in advance, break effects 0. The hint, star and time bomb
// templates are not listed here; SetupParticleManager hands them over by name.
std::vector<std::pair<std::string, int>> EffectPoolTemplates() {
    std::vector<std::pair<std::string, int>> out;
    for (int c = 0; c <= ToInt(EColor::ORANGE); ++c) out.emplace_back(ParticleManager::JewelParticleName(EColor(c)), 4);
    for (int c = 0; c <= ToInt(EColor::NONE); ++c) out.emplace_back(BreakTemplate(EColor(c)), 0);
    return out;
}

std::vector<ParticlePrefab> DefaultParticleTable() {
    std::vector<ParticlePrefab> table;
    for (const auto& [id, name] : EnumTable<EID>::entries) {
        if (ToInt(id) <= ToInt(EID::NORMAL)) continue;  // plain blocks use the pooled jewel effects
        ParticlePrefab prefab{std::string(name), id, {}};
        // The six entries of a colour hold the same name, so hit points do not change the effect:
        // colour value 2 gives Particle_Break2 at indexes 0 to 5.
        for (int c = 0; c <= ToInt(EColor::NONE); ++c)
            prefab.particleColors.push_back({EColor(c), std::vector<std::string>(kMaxEffectHp + 1, BreakTemplate(EColor(c)))});
        table.push_back(std::move(prefab));
    }
    return table;
}

void AddParticleServices(DynamicObjectPool& pool, engine::Transform* effectParent) {
    RegisterEffectTemplates();
    for (const auto& [name, count] : EffectPoolTemplates()) {
        // The pool's three lists are parallel, one index per template. A name already present is
        // skipped together with its parent and count, so its earlier settings stand and the
        // indexes stay aligned.
        if (std::find(pool._objectPrefabs.begin(), pool._objectPrefabs.end(), name) != pool._objectPrefabs.end()) continue;
        pool._objectPrefabs.push_back(name);
        pool._objectParents.emplace_back(effectParent);
        pool._amountToBuffer.push_back(count);
    }
    // The holder has no such check: each call makes another one.
    engine::GameObject* holder = engine::GameObject::Create("ParticleManager");
    SetupParticleManager(*holder->AddComponent<ParticleManager>(), effectParent);
}

void SetupParticleManager(ParticleManager& manager, engine::Transform* effectParent) {
    // Repeated here so that a manager set up without AddParticleServices still has its templates;
    // a second run returns at once.
    RegisterEffectTemplates();
    manager.particleTransform = effectParent;
    manager.particles = DefaultParticleTable();
    manager.hintParticle = kHintTemplate;
    manager.scoreStarParticle = kScoreStarTemplate;
    manager.activeTimeBombIce = kTimeBombIceTemplate;
    manager.activeTimeBombLava = kTimeBombLavaTemplate;
}

}  // namespace scenes
