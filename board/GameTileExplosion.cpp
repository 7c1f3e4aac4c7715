// The explosions that start on a cell: a special block popping there, or a combination, booster or clear
// bomb going off there. Each runs as its own routine of the cell, one wave every 0.065 s.
#include <memory>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/Explosion.h"
#include "board/GameTile.h"
#include "blocks/AnimationManager.h"
#include "core/SoundManager.h"

namespace {

constexpr float kWaveTime = 0.065f;

bool AnimationRunning() { return AnimationManager::AnimCount != 0; }

bool IsRainbowPair(ECombine c) {
    return c == ECombine::RAINBOW_NORMAL || c == ECombine::RAINBOW_DIRECTION || c == ECombine::RAINBOW_RHOMBUS ||
           c == ECombine::RAINBOW_X;
}

EID RainbowTarget(ECombine c) {
    switch (c) {
        case ECombine::RAINBOW_DIRECTION: return EID::HORIZONTAL;
        case ECombine::RAINBOW_RHOMBUS: return EID::RHOMBUS;
        case ECombine::RAINBOW_X: return EID::X;
        default: return EID::NORMAL;
    }
}

}  // namespace

void GameTile::RegisterBombPop(GameBlock* block) {
    if (IsBombing || !block) return;
    const EID id = block->ID();
    BeginExplosion();
    if (auto* animation = AnimationManager::GetInstance()) animation->ShowBomb(id, block->Color(), this);
    if (id == EID::RHOMBUS)
        if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BombCircle);
    StartCoroutine(ExplosionRoutine(std::make_unique<Explosion>(Explosion::OfKind(*this, id))));
}

void GameTile::RegisterCombinePop(ECombine combine, EColor color) {
    if (combine == ECombine::NONE || ToInt(combine) > ToInt(ECombine::RAINBOW_RAINBOW)) return;
    auto* manager = BlockManager::GetInstance();
    const bool hasJam = manager && manager->HasJamInCombine();
    if (IsRainbowPair(combine)) {
        if (GameBlock* bomb = NormalBlock(); bomb && manager) manager->RegisterRainbow(color, RainbowTarget(combine), bomb, hasJam);
        return;
    }
    BeginExplosion();
    auto* animation = AnimationManager::GetInstance();
    if (animation) animation->ShowBomb(combine, color, this);
    auto blast = std::make_unique<Explosion>(Explosion::OfCombine(*this, combine, hasJam));
    // Two colour bombs start their visual a second time as their rings are built.
    if (blast->IsDoubleRainbow() && animation) animation->ShowBomb(combine, EColor::NONE, this);
    StartCoroutine(ExplosionRoutine(std::move(blast)));
}

void GameTile::BeginExplosion() {
    ++runningExplosions;
    IsBombing = true;
}

void GameTile::EndExplosion() {
    if (runningExplosions > 0) --runningExplosions;
    IsBombing = runningExplosions > 0;
}

engine::Routine GameTile::ExplosionRoutine(std::unique_ptr<Explosion> blast) {
    // Ends the cell's part in the explosion however the routine ends: run out, or stopped with the board.
    struct Running {
        engine::Ptr<GameTile> cell;
        Explosion* blast;
        ~Running() {
            // A board cleared under the routine took its cells with it.
            if (GameTile* c = cell.get()) {
                blast->ClearMarks();
                c->EndExplosion();
            }
        }
    } running{engine::Ptr<GameTile>(this), blast.get()};

    co_await engine::WaitWhile(AnimationRunning);
    RegisterFloorPop();
    for (const auto& wave : blast->Waves()) {
        for (GameTile* cell : wave) blast->HitCell(*cell);
        co_await engine::WaitForSeconds(kWaveTime);
    }
}
