/*
 * Takes matches through Pop and explosions through BombPop. Both do nothing on a cell already
 * damaged this turn, and both stop while hit points remain. At 0 a special first registers its
 * blast with the cell, then LeaveBoard takes the block out of play; a colour bomb hit by an
 * explosion goes to the BlockManager instead.
 */
#include "blocks/NormalBlock.h"

#include "blocks/BlockManager.h"
#include "board/GameTile.h"
#include "core/ParticleManager.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"

namespace {
constexpr int kBombScore = 25;
}  // namespace

void NormalBlock::SetTile(GameTile* _tile) {
    GameBlock::SetTile(_tile);
    if (GameTile* cell = Tile()) cell->AddBlock(this);
}

// Without a cell nothing happens at all, so Remove and Clear are skipped too. Only BombPop passes
// sideHit as true.
void NormalBlock::LeaveBoard(GameTile* cell, bool sideHit) {
    if (!cell) return;
    cell->RegisterFloorPop();
    if (sideHit) cell->RegisterBombSidePop();
    cell->RemoveBlock(this);
    ForgetTile();
    Remove();
    Clear();
}

void NormalBlock::Pop(bool isShowParticle) {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    if (isMasterBlock) {
        // A special is about to be born here: a special already here fires and stays to be changed.
        if (IsSpecial(id) && cell) cell->RegisterBombPop(this);
        return;
    }
    GameBlock::Pop(true);
    // A jail on top takes the match in place of the block, which returns before Attacked and stays
    // on its cell.
    if (GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr; top && top->ID() == EID::JAIL) {
        top->Pop(true);
        return;
    }
    Attacked(1, isShowParticle);
    if (hp > 0) return;
    if (IsSpecial(id) && cell) cell->RegisterBombPop(this);
    LeaveBoard(cell, false);
}

void NormalBlock::Attacked(int damage, bool isShowParticle) {
    if (GameTile* cell = Tile(); cell && cell->IsDamagedThisTurn) return;
    GameBlock::Attacked(damage, isShowParticle);
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BlockDestroy);
    if (!isShowParticle) return;
    // The base call has already run, so the particle gets hp as it stands after the hit.
    if (auto* particles = ParticleManager::GetInstance()) particles->ShowParticle(id, color, hp, transform()->position());
}

void NormalBlock::BombPop() {
    GameTile* cell = Tile();
    if (cell && cell->IsDamagedThisTurn) return;
    if ((id == EID::COLOR_BOMB && RainbowLightningCount > 0) || isMasterBlock) return;
    GameBlock::BombPop();
    if (hp > 0) return;
    if (auto* stage = StagePort::GetInstance()) {
        // The score comes before the colour bomb branch, so a colour bomb scores here although it
        // stays on the board for now.
        stage->AddScore(kBombScore);
        if (cell) stage->ShowScoreText(kBombScore, cell->Matrix(), color);
    }
    if (id == EID::COLOR_BOMB) {
        // The bomb leaves the board when its own blast has run.
        if (auto* manager = BlockManager::GetInstance())
            manager->RegisterRainbow(EColor::NONE, EID::NORMAL, this, cell && cell->IsFreeJam());
        return;
    }
    if (IsSpecial(id) && cell) cell->RegisterBombPop(this);
    LeaveBoard(cell, true);
}
