// The stage end on the board: the clear bombs that set the remaining specials off, the bonus missiles that
// turn plain blocks into line bombs, the continue's extra specials, and the removal of invisible boxes.
#include <algorithm>
#include <array>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/Moving.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/DynamicObjectPool.h"
#include "core/StagePort.h"
#include "platform/math/Random.h"

namespace {
// Awarded per missile, whether it converts a block or finds no plain block left to convert.
constexpr int kMissileScore = 1500;
constexpr float kMissileTime = 0.4f;
}  // namespace

// Takes a snapshot in list order, so callers may pop or clear blocks, which edits blockList, while
// they walk the result. Blocks without a cell or outside the visible board are left out, and
// without a board the result is empty. The pointers are raw, so a caller that waits must hold
// handles instead.
std::vector<GameBlock*> BlockManager::BlocksInView(std::initializer_list<EID> ids) const {
    std::vector<GameBlock*> out;
    auto* board = TileManager::GetInstance();
    if (!board) return out;
    for (const auto& r : blockList) {
        GameBlock* b = r.get();
        if (b && b->Tile() && board->IsPreViewTile(b->Tile()) && std::find(ids.begin(), ids.end(), b->ID()) != ids.end())
            out.push_back(b);
    }
    return out;
}

// Counts both groups that ClearBombRoutine sets off, the colour bombs and the line, RHOMBUS and X
// bombs, in view only.
int BlockManager::ActiveBombCount() const {
    return int(BlocksInView({EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X, EID::COLOR_BOMB}).size());
}

void BlockManager::FireColourBomb(GameTile* cell, EColor color) {
    if (cell) cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, color);
}

void BlockManager::ShowClearBomb() { StartCoroutine(ClearBombRoutine()); }

// Works in two phases: colour bombs first, then the other specials once the board is quiet. The
// clearBombsEnd callback runs after the second phase has been started, even when there was nothing
// to pop.
engine::Routine BlockManager::ClearBombRoutine() {
    firstBlock.reset();
    secondBlock.reset();
    constexpr std::array<EColor, 5> kDrawn{EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    // Each bomb draws its colour on its own, an index from 0 to 4, so two bombs may draw the same
    // one.
    for (GameBlock* bomb : BlocksInView({EID::COLOR_BOMB}))
        if (GameTile* cell = bomb->Tile())
            FireColourBomb(cell, kDrawn[size_t(engine::Random::Range(0, int(kDrawn.size())))]);
    // The colour bombs' own sequences count apart from the blocking animations; a line bomb popped before
    // both are over would strike blocks mid-conversion.
    co_await engine::WaitUntil([] { return AnimationManager::AnimCount == 0 && AnimationManager::RainbowCount == 0; });
    // Collected only after the wait, so specials born from the colour bombs are included. Handles
    // are needed because one pop can send a later block of the list back to the pool, which ends
    // its handle.
    std::vector<engine::Ptr<GameBlock>> specials;
    for (GameBlock* b : BlocksInView({EID::HORIZONTAL, EID::VERTICAL, EID::RHOMBUS, EID::X})) specials.emplace_back(b);
    for (const auto& b : specials)
        if (b && b->Tile()) b->Pop(true);
    if (clearBombsEnd) clearBombsEnd();
}

// The block changes kind at launch but keeps its old look until the missile lands.
void BlockManager::CreateChangeBlockMissile(engine::Vector3 startPosition) {
    const std::vector<GameBlock*> candidates = BlocksInView({EID::NORMAL});
    auto* stage = StagePort::GetInstance();
    if (candidates.empty()) {
        if (stage) stage->AddScore(kMissileScore);
        return;
    }
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* missile = pool ? pool->GetObjectForType("RemainMoveParticle", true) : nullptr;
    auto* moving = missile ? missile->GetComponent<Moving>() : nullptr;
    // Leaves before the count rises, so FireworkCount only includes missiles whose landing
    // callback will lower it.
    if (!moving) return;
    ++FireworkCount;
    const int r = engine::Random::Range(0, int(candidates.size()));
    GameBlock* target = candidates[size_t(r)];
    // It leaves the candidates at once, so the next missile picks another block.
    target->Setting(target->Color(), r % 2 == 0 ? EID::HORIZONTAL : EID::VERTICAL, 1, 0);
    // The block or the missile may be gone when the flight ends. Sprite and effect are then
    // skipped, but the count still drops and the score is still added.
    engine::Ptr<GameBlock> aim(target);
    engine::Ptr<engine::GameObject> flying(missile);
    moving->StartAnim(startPosition, target->transform(), [aim, flying] {
        if (GameBlock* b = aim.get()) b->ApplySprite();
        if (auto* p = DynamicObjectPool::GetInstance(); p && flying)
            p->PoolObject(flying.get(), false);
        FireworkCount = std::max(0, FireworkCount - 1);
        if (auto* p = DynamicObjectPool::GetInstance(); p && aim)
            if (engine::GameObject* fx = p->GetObjectForType("Particle_ChangeItem", true))
                fx->transform()->SetPosition(aim->transform()->position());
        if (auto* s = StagePort::GetInstance()) s->AddScore(kMissileScore);
    }, kMissileTime);
}

// Turns one random uncovered plain block into the given kind, and does nothing if there is none.
// Blocks under a top block are passed over.
void BlockManager::SetBlockToItem(EID ID) {
    std::vector<GameBlock*> candidates;
    for (GameBlock* b : BlocksInView({EID::NORMAL}))
        if (!b->Tile()->GetTopBlockOrNull()) candidates.push_back(b);
    if (candidates.empty()) return;
    GameBlock* chosen = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    // Kind and colour must be set before ApplySprite, which picks the picture from them. Layer and
    // flags stay those of the plain block.
    chosen->Setting(chosen->Color(), ID, 1, 0);
    chosen->ApplySprite();
    ApplySpecialOverlay(chosen);
    if (GameTile* cell = chosen->Tile())
        if (auto* pool = DynamicObjectPool::GetInstance())
            if (engine::GameObject* fx = pool->GetObjectForType("Particle_ChangeItem", false))
                fx->transform()->SetLocalPosition(cell->GetPosition());
}

void BlockManager::DestroyInvisibleBox() {
    for (GameBlock* box : BlocksInView({EID::INVISIBLE_BOX})) {
        // The cell is read first because Clear drops the block's tile. Remove also has to precede
        // Clear, since it reports the kind that Clear resets to NONE.
        GameTile* cell = box->Tile();
        box->Remove();
        if (cell) cell->RemoveBlock(box);
        box->Clear();
    }
}
