/*
 * Supplies the shared base for obstacles that span several cells: the area test, the check for
 * remaining parts, and null-tolerant calls to animator, particles and mission counting. The damage
 * hooks do nothing here and are left to derived classes.
 */
#include "blocks/BigObject.h"

#include "core/ParticleManager.h"
#include "core/StagePort.h"
#include "platform/anim/Animator.h"

// The far edges are exclusive. With left-top (3, 4) and size 2 by 2, (4, 5) is covered, while (5,
// 4) gives d.x = 2 and is not.
bool BigObject::Covers(engine::Vector2Int matrix) const {
    const engine::Vector2Int d = matrix - leftTopPosition;
    return d.x >= 0 && d.y >= 0 && d.x < size.x && d.y < size.y;
}

// The colour is ignored at this level.
void BigObject::Setting(EColor, engine::Vector2Int matrix, engine::Vector2Int _size) {
    size = _size;
    leftTopPosition = matrix;
    IsEndAnim = true;
}

void BigObject::SidePop(EColor, EDirection, engine::Vector2Int) {}
void BigObject::BombPop(engine::Vector2Int) {}
void BigObject::Damaged() {}
void BigObject::SetHighlight(bool) {}
void BigObject::Clear() {}

// A missing part counts as gone just like an inactive one, so an object without parts returns
// true.
bool BigObject::AllPartsGone() const {
    for (const auto& part : subParts)
        if (part && part->gameObject()->activeSelf()) return false;
    return true;
}

void BigObject::SetObjectTrigger(std::string_view trigger) {
    if (auto* a = gameObject()->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

void BigObject::ShowParticle(EID id, int hp) const {
    if (auto* particles = ParticleManager::GetInstance())
        particles->ShowParticle(id, EColor::NONE, hp, transform()->position());
}

void BigObject::ReportMission(EID id, EColor color, int value) {
    if (auto* stage = StagePort::GetInstance()) stage->CollectMission(id, color, transform(), value);
}
