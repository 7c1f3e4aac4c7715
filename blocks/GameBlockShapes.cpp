// The block's part in making special blocks: reading a matched group's shape, becoming a master, and
// the flight of the other blocks of the shape into it.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/BombTimer.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/ShapeRecognizer.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/DynamicObjectPool.h"
#include "core/SoundManager.h"
#include "core/StagePort.h"

namespace {

constexpr float kFlightTime = 0.22f;
// Stands for a group member that is off the board, so the group keeps its size; no cell is there.
constexpr engine::Vector2Int kOffBoard{-1000000, -1000000};
// The order must match the index order of ShapeRecognizer's DirectionMatchCounts, because
// ItemCreateCheck pairs the two by position.
constexpr EDirection kRunDirections[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

// An item that makes no special gives NONE, which SetMasterBlock takes as a sign to leave masterID
// as it is.
EID SpecialOf(EItem item) {
    switch (item) {
        case EItem::HORIZONTAL_BOMB: return EID::HORIZONTAL;
        case EItem::VERTICAL_BOMB: return EID::VERTICAL;
        case EItem::RHOMBUS_BOMB: return EID::RHOMBUS;
        case EItem::X_BOMB: return EID::X;
        case EItem::COLOR_BOMB: return EID::COLOR_BOMB;
        case EItem::FISH: return EID::FISH;
        default: return EID::NONE;
    }
}

// An object that is already gone is skipped; one that the pool is absent for or refuses is
// destroyed instead, so it does not linger in the scene.
void ReleaseWithoutKeeping(engine::GameObject* obj) {
    if (!engine::IsAlive(obj)) return;
    auto* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(obj, false)) engine::Destroy(obj);
}

}  // namespace

// Turns the blocks into cells, lets the recognizer read the shapes, and turns the cells of each
// shape back into blocks through the same view. As a side effect it clears directionMatchCounts on
// each live block of the list and then stores the new counts on this block alone.
std::vector<ItemBlockList> GameBlock::ItemCreateCheck(const std::vector<GameBlock*>& PopList) {
    LiveMatchBoard view(TileManager::GetInstance(), {});
    std::vector<engine::Vector2Int> cells;
    for (GameBlock* b : PopList) {
        if (!engine::IsAlive(b)) continue;
        b->directionMatchCounts.clear();
        GameTile* t = b->Tile();
        // A block counts at its cell only while it is that cell's normal block; otherwise
        // kOffBoard stands in, so five live blocks still give five cells.
        cells.push_back(t && t->NormalBlock() == b ? t->Matrix() : kOffBoard);
    }
    ShapeRecognizer shapes(view);
    const std::vector<ShapeEntry> found = shapes.ItemCreateCheck(cells);
    // Only positive counts are stored, so a direction missing from the map means no run that way.
    // This has to follow the loop above, which clears this block's map too if it is in the list.
    for (size_t i = 0; i < std::size(kRunDirections); ++i)
        if (shapes.DirectionMatchCounts()[i] > 0) directionMatchCounts[kRunDirections[i]] = shapes.DirectionMatchCounts()[i];

    std::vector<ItemBlockList> result;
    for (const ShapeEntry& e : found) {
        ItemBlockList entry;
        entry.eItem = e.eItem;
        if (e.masterBlock) entry.masterBlock = view.BlockAt(*e.masterBlock);
        entry.removeBlocks = view.BlocksAt(e.removeBlocks);
        result.push_back(std::move(entry));
    }
    return result;
}

// The block is marked as master even when the item maps to no special, but it is announced to the
// manager only while it stands on a cell.
void GameBlock::SetMasterBlock(EItem item) {
    if (const EID special = SpecialOf(item); special != EID::NONE) masterID = special;
    isMasterBlock = true;
    if (Tile())
        if (auto* manager = BlockManager::GetInstance()) manager->AddCreateItem(ItemInfo(this));
}

// Splits three ways: the master stays and reports its pop to the cell, a block that cannot fly
// pops where it is, and a plain block slides into the master and is popped on landing by
// EndServentMoving.
void GameBlock::ItemCreatePop(GameBlock* masterBlock) {
    GameTile* cell = Tile();
    if (masterBlock == this) {
        // The master stays to become the special; a special already here fires first.
        if (auto* timer = gameObject()->GetComponentInChildren<BombTimer>(true)) {
            timer->Clear();
            ReleaseWithoutKeeping(timer->gameObject());
        }
        if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
        if (auto* stage = StagePort::GetInstance()) stage->CollectMission(id, color, transform(), 0);
        if (cell) {
            cell->RegisterFloorPop();
            cell->RegisterSidePop(color);
        }
        return;
    }
    if (id != EID::NORMAL || !masterBlock) {
        Pop(true);
        return;
    }
    // A jailed block does not fly: the pop goes to the jail on top, and this block is not enlisted
    // with the master.
    if (GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr; top && top->ID() == EID::JAIL) {
        top->Pop(true);
        return;
    }
    engine::Ptr<engine::GameObject> trail;
    if (auto* pool = DynamicObjectPool::GetInstance()) trail = pool->GetObjectForType("Particle_JewelMove", false);
    if (trail) {
        trail->transform()->SetParent(transform(), false);
        trail->transform()->SetLocalPosition({});
    }
    // Both links are made before the slide starts, since the landing callback finds the master
    // through myMasterBlock and the master looks the block up in its list.
    myMasterBlock = masterBlock;
    masterBlock->AddServentBlock(this);
    isMoving = true;
    GameTile* masterCell = masterBlock->Tile();
    const engine::Vector3 to = masterCell ? masterCell->GetPosition() : masterBlock->transform()->localPosition();
    PlaySlide(to, kFlightTime, engine::Ease::Linear, [this, trail] {
        OnEndServentMoving();
        ReleaseWithoutKeeping(trail.get());
        isMoving = false;
    });
}

void GameBlock::AddServentBlock(GameBlock* block) {
    if (!block) return;
    // One block must hold one entry: a landing erases a single entry, so a second would keep the
    // list from emptying while the block lives.
    const bool listed = std::any_of(serventBlocks.begin(), serventBlocks.end(), [block](const auto& s) { return s.get() == block; });
    if (!listed) serventBlocks.emplace_back(block);
}

void GameBlock::OnEndServentMoving() {
    if (GameBlock* master = myMasterBlock.get()) master->EndServentMoving(this);
}

void GameBlock::EndServentMoving(GameBlock* serventBlock) {
    auto it = std::find_if(serventBlocks.begin(), serventBlocks.end(), [serventBlock](const auto& s) { return s.get() == serventBlock; });
    // The null test matters because a dead handle in the list also compares equal to null.
    if (!serventBlock || it == serventBlocks.end()) return;
    // The entry goes before the pop, so a LoseServent for the same block during Pop would find
    // nothing and could not complete the flights twice.
    serventBlocks.erase(it);
    // The handle lets the code ask after Pop whether the block still exists.
    engine::Ptr<GameBlock> servent(serventBlock);
    serventBlock->Pop(false);
    // A block that its cell kept back (damaged this phase) goes home instead of staying at the master.
    if (GameBlock* kept = servent.get(); kept && kept->Tile()) kept->SetPosition();
    CompleteServentFlights();
}

// Strikes a block off without popping it. As with a landing, losing the last one completes the
// flights.
void GameBlock::LoseServent(GameBlock* serventBlock) {
    auto it = std::find_if(serventBlocks.begin(), serventBlocks.end(), [serventBlock](const auto& s) { return s.get() == serventBlock; });
    if (it == serventBlocks.end()) return;
    serventBlocks.erase(it);
    CompleteServentFlights();
}

void GameBlock::CompleteServentFlights() {
    // Blocks destroyed in flight (an explosion took them) never land; they no longer count.
    std::erase_if(serventBlocks, [](const auto& s) { return !s; });
    // Goes on only when the last flight is over: with three servents, the first two landings leave
    // 2 and 1 and return here, and the third leaves 0 and plays the sound and the trigger.
    if (!serventBlocks.empty() || id == EID::NONE) return;
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BlockCreateItem);
    SetAnimTrigger("Item");
}
