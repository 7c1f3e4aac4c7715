// Match finding and popping: the registry's side of it. The search itself is MatchFinder's, the shapes
// ShapeRecognizer's; both read the board through LiveMatchBoard.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchFinder.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StagePort.h"

namespace {

// The blocks still in play: a block that went back to the pool left its handles dead.
std::vector<GameBlock*> Live(const std::vector<engine::Ptr<GameBlock>>& refs) {
    std::vector<GameBlock*> out;
    out.reserve(refs.size());
    for (const auto& r : refs)
        if (GameBlock* b = r.get()) out.push_back(b);
    return out;
}

bool Contains(const std::vector<engine::Ptr<GameBlock>>& refs, const GameBlock* block) {
    return block && std::any_of(refs.begin(), refs.end(), [block](const auto& r) { return r.get() == block; });
}

}  // namespace

bool BlockManager::PopCheck(bool isFirstSetting) {
    if (!matchView) matchView = std::make_shared<LiveMatchBoard>();
    LiveMatchBoard& view = *matchView;
    view.Renew(TileManager::GetInstance(), &blockList);
    const auto groups = MatchFinder(view).PopCheck(isFirstSetting);
    for (const auto& group : groups) popList.push_back(view.BlocksAt(group));
    return !groups.empty();
}

bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& floodBlocks, bool isFirstSetting) {
    LiveMatchBoard view(TileManager::GetInstance(), {});
    std::vector<engine::Vector2Int> cells;
    for (GameBlock* b : floodBlocks)
        if (GameTile* t = b ? b->Tile() : nullptr; t && t->NormalBlock() == b) cells.push_back(t->Matrix());
    if (!MatchFinder(view).NormalPopCheck(cells, isFirstSetting)) return false;
    const auto queued = std::any_of(popList.begin(), popList.end(), [&](const auto& group) { return Live(group) == floodBlocks; });
    if (queued) return false;
    std::vector<BlockRef> group(floodBlocks.begin(), floodBlocks.end());
    popList.push_back(std::move(group));
    return true;
}

void BlockManager::Pop() {
    std::vector<ItemBlockList> entries;
    for (const auto& group : popList) {
        const std::vector<GameBlock*> blocks = Live(group);
        if (blocks.empty()) continue;
        auto found = blocks.front()->ItemCreateCheck(blocks);
        entries.insert(entries.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    auto* board = TileManager::GetInstance();
    for (const ItemBlockList& entry : entries) {
        const std::vector<GameBlock*> blocks = Live(entry.removeBlocks);
        if (entry.eItem == EItem::NONE) {
            const bool jam = board && board->IsJamTiles(blocks);
            // A pop may send a later block of the entry back to the pool: its handle tells.
            for (const BlockRef& ref : entry.removeBlocks) {
                if (jam && ref) ref->JamPop();
                if (ref) ref->Pop(true);
            }
            continue;
        }
        if (blocks.size() != entry.removeBlocks.size() ||
            std::any_of(blocks.begin(), blocks.end(), [](GameBlock* b) { return !b->Tile(); }))
            continue;
        const bool jam = board && board->IsJamTiles(blocks);
        // The block the player moved becomes the special when it is a plain block of the entry.
        GameBlock* master = entry.masterBlock.get();
        for (GameBlock* swapped : {firstBlock.get(), secondBlock.get()})
            if (Contains(entry.removeBlocks, swapped) && swapped->ID() == EID::NORMAL) master = swapped;
        if (master) master->SetMasterBlock(entry.eItem);
        for (const BlockRef& ref : entry.removeBlocks) {
            GameBlock* b = ref.get();
            if (!b) continue;  // popped meanwhile by an earlier block of the entry
            if (jam) b->JamPop();
            b->ItemCreatePop(master);
        }
    }
    popList.clear();
}

void BlockManager::ChangeColorToMapSetting(const std::vector<engine::Vector2Int>& etc) {
    auto* stage = StagePort::GetInstance();
    for (const auto& group : popList) {
        for (GameBlock* b : Live(group)) {
            const BlockInfo drawn = stage ? stage->GetBlockInfo() : BlockInfo(EID::NONE, EColor::NONE, 1, 0);
            if (drawn.color == EColor::NONE || drawn.color == b->Color()) continue;
            GameTile* t = b->Tile();
            if (t && std::find(etc.begin(), etc.end(), t->Matrix()) != etc.end()) continue;
            b->Setting(drawn.color, b->ID(), b->HP(), b->ETC());
            b->ApplySprite();
        }
    }
    popList.clear();
}
