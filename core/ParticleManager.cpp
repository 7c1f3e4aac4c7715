/*
 * Turns a block's kind, colour and hit points into an effect at a world position, and makes the
 * hint arrow and the other single effects. Plain blocks take theirs from the object pool under a
 * name built from the colour; other kinds are looked up by FindEffect and instantiated by
 * CreateAt. A missing template or table entry shows nothing and logs nothing here.
 */
#include "core/ParticleManager.h"

#include <cmath>

#include "core/DynamicObjectPool.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using engine::GameObject;
using engine::Vector3;

std::string ParticleManager::JewelParticleName(EColor color) { return "Particle_Jewel" + std::to_string(ToInt(color)); }

// Needs particles to be set, which ShowParticle checks first. The result points into that table,
// so it must not outlive a change to it.
const std::string* ParticleManager::FindEffect(EID id, EColor color, int hp) const {
    if (hp < 0) return nullptr;
    for (const ParticlePrefab& prefab : *particles) {
        if (prefab.id != id) continue;
        // Without a match here the outer search goes on, so a later entry with the same id can
        // still supply the colour or hit points.
        for (const ParticleColorMatrix& entry : prefab.particleColors)
            if (entry.color == color && size_t(hp) < entry.particleObj.size()) return &entry.particleObj[size_t(hp)];
    }
    return nullptr;
}

void ParticleManager::ShowParticle(EID id, EColor color, int hp, Vector3 position) {
    // This also stops the pooled effects below, although they do not read the table.
    if (!particles) return;
    if (id == EID::NORMAL) {
        // Plain blocks pop often, so their effects are reused from the pool.
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (!pool) return;
        if (GameObject* effect = pool->GetObjectForType(JewelParticleName(color), true))
            effect->transform()->SetPosition(position);
        return;
    }
    if (const std::string* effect = FindEffect(id, color, hp)) CreateAt(*effect, position, particleTransform.get());
}

GameObject* ParticleManager::CreateAt(const std::string& templateName, Vector3 position, engine::Transform* parent) {
    if (templateName.empty()) return nullptr;
    GameObject* obj = engine::Instantiate(templateName, parent, true);
    if (obj) obj->transform()->SetPosition(position);
    return obj;
}

GameObject* ParticleManager::CreateParticles(engine::Transform* blocktransform, EDirection direction) {
    if (hintParticle.empty()) return nullptr;
    GameObject* arrow = engine::Instantiate(hintParticle);
    if (!arrow) return nullptr;
    // For any other direction, or a block that is gone, the arrow is still returned, just as it
    // was instantiated.
    if (IsStraightDirection(direction) && engine::IsAlive(blocktransform)) {
        // The arrow is drawn pointing up, half a turn from the pictures FacingAngle turns; kept in (-180, 180].
        const float turn = std::remainder(FacingAngle(direction) + 180.f, 360.f);
        const engine::Vector2 v = DirectionVector(direction) * 0.4f;
        arrow->transform()->SetPosition(blocktransform->position() + Vector3{v.x, v.y, 0});
        // Added to the template's own rotation; a FacingAngle of 90 gives 270, which becomes a
        // turn of -90.
        arrow->transform()->SetRotation(arrow->transform()->rotation() + turn);
    }
    return arrow;
}

void ParticleManager::DestroyParticle(GameObject* obj) {
    if (engine::IsAlive(obj)) engine::Destroy(obj);
}

GameObject* ParticleManager::CreateStarPartice(Vector3 position) { return CreateAt(scoreStarParticle, position); }

GameObject* ParticleManager::CreateActiveTimeIcePartice(Vector3 position) { return CreateAt(activeTimeBombIce, position); }

GameObject* ParticleManager::CreateActiveTimeLavaPartice(Vector3 position) {
    return CreateAt(activeTimeBombLava, position);
}
