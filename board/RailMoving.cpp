// The rails' shift and the board's turn step of rails and gears.
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/Gear.h"
#include "board/GameTile.h"
#include "board/Rail.h"
#include "board/RailUnion.h"
#include "board/TileManager.h"
#include "core/SoundManager.h"

namespace {

// Taking a pointer to member lets the clip be read after the manager is known to exist.
void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

// Without a block manager the blocks count as at rest, so RailRoutine does not wait for ever.
bool BlocksAtRest() {
    auto* manager = BlockManager::GetInstance();
    return !manager || (manager->IsMovingEnd() && !manager->IsDropMoving());
}

// A block that cannot start its move (still moving) is set on the cell directly, so none is lost.
void SetDirectly(GameBlock* block, GameTile* target) {
    block->SetTile(target);
    block->SetPosition();
}

}  // namespace

// Works hand over hand along the links: the blocks of the target cell are picked up before the
// carried ones are set down. On an open line A, B, C the blocks of A go to B, those of B to C, and
// those of C back to A.
void RailUnion::Moving() {
    const std::vector<Rail*> pieces = Rails();
    if (pieces.empty()) return;
    PlayClip(&SoundManager::Gear);
    Rail* start = isCircle ? pieces.front() : LineHead();
    if (!start || !start->Tile()) return;
    GameTile* startCell = start->Tile();
    engine::Ptr<GameBlock> normal(startCell->NormalBlock()), top(startCell->GetTopBlockOrNull());
    Rail* piece = start;
    // The piece count bounds the walk, because a closed loop has no last piece to stop at.
    for (size_t step = 0; step < pieces.size() && piece; ++step) {
        Rail* next = piece->NextRail();
        GameTile* from = piece->Tile();
        GameTile* target = next ? next->Tile() : startCell;
        // A piece that leads back onto its own cell leaves its blocks where they are.
        if (!target || target == from) break;
        // Held outside the cell until the next step, so the arriving blocks do not share a layer
        // with the ones leaving.
        engine::Ptr<GameBlock> nextNormal(target->NormalBlock()), nextTop(target->GetTopBlockOrNull());
        if (nextNormal) target->RemoveBlock(nextNormal.get());
        if (nextTop) target->RemoveBlock(nextTop.get());
        // The last piece of an open line has no next piece; its blocks reappear on the start cell.
        const bool wrap = !next && !isCircle;
        if (GameBlock* b = normal.get()) {
            const bool moved = wrap ? b->EnterTunnel(target, piece->NextDirection(), piece->NextDirection())
                                    : b->Drop(target);
            if (!moved) SetDirectly(b, target);
        }
        if (GameBlock* b = top.get(); b && !b->Move(target)) SetDirectly(b, target);
        normal = nextNormal;
        top = nextTop;
        if (!next) break;
        piece = next;
    }
}

bool TileManager::MovingRail() {
    // Cleared before the routine starts, since RailRoutine sets it again when the rails are done.
    // The result tells whether there is a rail line at all.
    IsRailEnd = false;
    StartBoardRoutine(RailRoutine());
    return !railUnions.empty();
}

engine::Routine TileManager::RailRoutine() {
    if (railUnions.empty()) IsRailEnd = true;
    co_await engine::WaitForSeconds(0.3f);
    if (!railUnions.empty()) PlayClip(&SoundManager::RailActive);
    for (size_t i = 0; i < railUnions.size(); ++i) {
        // A power of 2 gives two separate shifts of one piece each.
        for (int shift = 0; shift < railUnions[i].Power(); ++shift) {
            railUnions[i].Moving();
            // The next shift reads the blocks from their cells again, so this one has to settle
            // first.
            co_await engine::WaitUntil(BlocksAtRest);
            co_await engine::WaitForSeconds(0.2f);
        }
        co_await engine::WaitForSeconds(0.1f);
    }
    IsRailEnd = true;
}

void TileManager::MovingGear() {
    IsRailEnd = false;
    // Gears report their end through IsRailEnd too. They all start in one pass and the flag
    // returns after a fixed 0.2 s, without asking whether the blocks rest.
    StartBoardRoutine(GearRoutine());
}

engine::Routine TileManager::GearRoutine() {
    if (!gears.empty()) PlayClip(&SoundManager::GearActive);
    for (const auto& g : gears)
        if (Gear* gear = g.get()) gear->Moving();
    co_await engine::WaitForSeconds(0.2f);
    IsRailEnd = true;
}
