// New blocks enter the board on START cells: from the stage's spawn mix, from a special cell's drop
// table, or as a relic that is due; relics resting on their target cells are collected there.
#include <algorithm>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/SpecialTileItemList.h"
#include "board/TileManager.h"
#include "core/StagePort.h"
#include "platform/math/Random.h"

namespace {

bool IsColourless(EID id) {
    switch (id) {
        case EID::COLOR_BOMB: case EID::DROP_RELIC1: case EID::DROP_RELIC2: case EID::SHIELD: case EID::DROP_RELIC3:
            return true;
        default:
            return false;
    }
}

bool IsRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2 || id == EID::DROP_RELIC3; }

// A relic that has come to rest on the NORMAL layer of a target cell.
GameBlock* RestingRelicOrNull(const GameTile& cell, bool countThird) {
    if (!cell.IsRelicTarget) return nullptr;
    GameBlock* b = cell.NormalBlock();
    if (!b || b->IsDropMoving() || !IsRelic(b->ID())) return nullptr;
    return countThird || b->ID() != EID::DROP_RELIC3 ? b : nullptr;
}

// The weight of a DROP_RELIC3 entry grows with the moves made since the last one.
int RelicThreeWeight(int persent, int movesWithout) {
    switch (movesWithout) {
        case 0: return persent;
        case 1: return persent + 5;
        case 2: return persent + 10;
        case 3: return persent + 30;
        case 4: return persent + 50;
        default: return 100;
    }
}

// One roll of 0 to 99 down a table: the first entry whose weight takes the roll below 0.
template <class Weight>
const SpecialItemStatus* Roll(const std::vector<SpecialItemStatus>& table, Weight weight) {
    int r = engine::Random::Range(0, 100);
    for (const SpecialItemStatus& entry : table) {
        r -= weight(entry);
        if (r < 0) return &entry;
    }
    return nullptr;
}

// A table's pick: colourless kinds stay colourless; an entry colour NONE takes the stage's drawn colour.
BlockInfo Picked(const SpecialItemStatus& entry, const BlockInfo& drawn) {
    BlockInfo pick = entry.blockInfo;
    if (IsColourless(pick.ID))
        pick.color = EColor::NONE;
    else if (pick.color == EColor::NONE)
        pick.color = drawn.color;
    return pick;
}

}  // namespace

bool TileManager::IsAbleToCreateBlock() const {
    return std::any_of(startTiles.begin(), startTiles.end(), [](const TileRef& t) { return t && t->IsCreateBlock(); });
}

bool TileManager::CheckRelicDrop() const {
    return std::any_of(boardOrder.begin(), boardOrder.end(),
                       [](const TileRef& t) { return t && RestingRelicOrNull(*t, false); });
}

void TileManager::RelicRemove() {
    for (const TileRef& ref : boardOrder) {
        GameTile* cell = ref.get();
        GameBlock* relic = cell ? RestingRelicOrNull(*cell, true) : nullptr;
        if (!relic) continue;
        relic->Remove();
        cell->RemoveBlock(relic);
        relic->Clear();
    }
}

void TileManager::CreateBlockTest() {
    if (IsAbleToCreateBlock()) CreateBlock();
}

void TileManager::CreateBlock() {
    auto* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    DropDueRelic(*blocks);
    for (const TileRef& ref : startTiles) {
        GameTile* cell = ref.get();
        if (!cell || !cell->IsCreateBlock()) continue;
        bool withOverlay = false;
        const BlockInfo info = NewBlockFor(*cell, &withOverlay);
        GameBlock* made = MakeStartBlock(*cell, info);
        if (made && withOverlay) blocks->ApplySpecialOverlay(made);
    }
}

void TileManager::DropDueRelic(BlockManager& blocks) {
    auto* stage = StagePort::GetInstance();
    if (!stage) return;
    auto due = [stage](EID relic, int coolTime) {
        return stage->IsMissionBeing(relic) && !stage->IsMissionClear(relic) && coolTime < 1;
    };
    const bool due1 = due(EID::DROP_RELIC1, blocks.RelicCoolTime1);
    const bool due2 = due(EID::DROP_RELIC2, blocks.RelicCoolTime2);
    if (!due1 && !due2) return;
    const EID relic = due2 ? EID::DROP_RELIC2 : EID::DROP_RELIC1;
    std::vector<GameTile*> candidates;
    for (const TileRef& ref : startTiles)
        if (GameTile* cell = ref.get(); cell && cell->IsCreateBlock() && !cell->IsSpecialTile) candidates.push_back(cell);
    if (candidates.empty()) return;  // it waits for the next pass
    GameTile* cell = candidates[size_t(engine::Random::Range(0, int(candidates.size())))];
    MakeStartBlock(*cell, BlockInfo(relic, EColor::NONE, 1, 0));
    (relic == EID::DROP_RELIC2 ? blocks.RelicCoolTime2 : blocks.RelicCoolTime1) = 2;
}

BlockInfo TileManager::NewBlockFor(const GameTile& cell, bool* withOverlay) {
    auto* stage = StagePort::GetInstance();
    const BlockInfo drawn = stage ? stage->GetBlockInfo() : BlockInfo(EID::NORMAL, EColor::RED, 1, 0);
    if (!cell.IsSpecialTile) {
        // New blocks take only the colours the stage uses.
        BlockInfo made(drawn.ID, drawn.color, 1, drawn.ETC);
        if (stage) {
            const auto& colors = stage->GetBlockColors();
            if (!colors.empty() && std::find(colors.begin(), colors.end(), made.color) == colors.end())
                made.color = colors[size_t(engine::Random::Range(0, int(colors.size())))];
        }
        return made;
    }
    const bool won = stage && stage->IsStageClear();
    auto* tables = SpecialTileItemList::GetInstance();
    const auto* table = tables ? tables->GetSpecialItems(cell.SpecialTileValue) : nullptr;
    const bool relicTable = cell.SpecialTileValue == 1 || cell.SpecialTileValue == 2;
    if (!relicTable) {
        const SpecialItemStatus* entry = table ? Roll(*table, [](const SpecialItemStatus& e) { return e.persent; }) : nullptr;
        const BlockInfo made = entry && !won ? Picked(*entry, drawn) : drawn;
        *withOverlay = true;
        return made;
    }
    if (!table) return BlockInfo(drawn.ID, drawn.color, 1, 0);
    return RelicTablePick(*table, drawn, won);
}

BlockInfo TileManager::RelicTablePick(const std::vector<SpecialItemStatus>& table, const BlockInfo& drawn, bool won) {
    auto* stage = StagePort::GetInstance();
    const SpecialItemStatus* entry = Roll(table, [this](const SpecialItemStatus& e) {
        return e.blockInfo.ID == EID::DROP_RELIC3 ? RelicThreeWeight(e.persent, _dropReclicCount) : e.persent;
    });
    const bool thirdDone = stage && stage->IsMissionClear(EID::DROP_RELIC3);
    BlockInfo made = entry && !thirdDone && !won ? Picked(*entry, drawn) : drawn;
    // The cap: no more DROP_RELIC3 while half the mission's remaining count (at least 1) stands.
    if (stage && stage->IsMissionBeing(EID::DROP_RELIC3)) {
        const int cap = std::max(stage->GetMissionCount(EID::DROP_RELIC3) / 2, 1);
        auto* blocks = BlockManager::GetInstance();
        if (blocks && int(blocks->GetBlocksToUseID(EID::DROP_RELIC3).size()) >= cap) {
            _dropReclicCount = 0;
            if (made.ID == EID::DROP_RELIC3) made = drawn;
        }
    } else if (made.ID == EID::DROP_RELIC3) {
        made = drawn;
    }
    if (made.ID == EID::DROP_RELIC3) _dropReclicCount = 0;
    return made;
}

GameBlock* TileManager::MakeStartBlock(GameTile& cell, const BlockInfo& info) {
    auto* blocks = BlockManager::GetInstance();
    GameBlock* block = blocks ? blocks->GetGameBlockOrNull(info.ID) : nullptr;
    if (!block) return nullptr;  // a kind the registry cannot make leaves the cell empty this pass
    block->Dress(info, GameBlock::TableRow(info.ID));
    block->SetStartTile(&cell);
    return block;
}
