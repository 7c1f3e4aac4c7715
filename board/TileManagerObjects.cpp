// The stage's object records on the board: blocks and obstacles, big objects, special cells, relic
// targets, barriers, tunnels and rails, then the fill of the empty cells.
#include <algorithm>

#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/Gear.h"
#include "blocks/GearCore.h"
#include "blocks/Tablet.h"
#include "board/GameTile.h"
#include "board/Rail.h"
#include "core/ObstacleCounters.h"
#include "board/TileManager.h"
#include "core/Highlight.h"
#include "core/DynamicObjectPool.h"
#include "core/StagePort.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace {

// Ceiling on draws for one empty cell in FillEmptyTiles. If plain blocks are too rare in the mix,
// the cell ends up logged and empty instead of holding the loop forever.
constexpr int kMaxFillDraws = 1000;

// Kinds whose stored colour NONE means a random colour, and whose stored colour is otherwise kept.
bool TakesStageColour(EID id) {
    switch (id) {
        case EID::NORMAL: case EID::HORIZONTAL: case EID::VERTICAL: case EID::RHOMBUS: case EID::X:
        case EID::TIMEBOMB_ICE: case EID::TIMEBOMB_LAVA: case EID::GIFTBOX: case EID::CHAMELEON:
            return true;
        // Other kinds go through PlaceBlock with their stored colour as it is, NONE included, and
        // their cells are not noted in settingBlockList.
        default:
            return false;
    }
}

// True when at least one spawn entry unpacks to a plain block with an amount above zero; an empty
// list gives false. FillEmptyTiles redraws until a plain block turns up, so it asks this first
// rather than use up its draws on a mix that lists none.
bool HasPlainSpawn(const StageMapData& data) {
    return std::any_of(data.basicBlocks.begin(), data.basicBlocks.end(), [](int v) {
        const auto k = stagedata::UnpackKind(v);
        return k.id == EID::NORMAL && k.amount > 0;
    });
}

}  // namespace

// The order of the steps matters. Records go first because the fill skips cells that already hold
// a normal block or were put on keepEmptyTiles while placing. The counters and rail unions read
// what placing left behind. keepEmptyTiles is scratch data for this one run, so it is cleared on
// both sides. With no stage record nothing is placed, and the fill logs an error and leaves the
// cells alone.
void TileManager::SettingBlock() {
    keepEmptyTiles.clear();
    const StageMapData* data = StageRecordOrNull();
    if (data)
        for (const stagedata::StageObject& record : stagedata::Objects(*data)) PlaceObject(record);
    FillEmptyTiles(data);
    SumObstacleCounters();
    SetRailUnion();
    keepEmptyTiles.clear();
}

// Checks each cell of the footprint, which grows right and down from the record's cell, and
// rejects the whole object at the first cell without a tile. A size of 0 or less counts as 1, so
// the record's own cell is tested in any case. The Place methods use GetTileOrNull without a null
// test on the strength of this check.
bool TileManager::OnBoard(const stagedata::StageObject& record, Matrix size) const {
    for (int x = 0; x < std::max(1, size.x); ++x)
        for (int y = 0; y < std::max(1, size.y); ++y)
            if (!GetTileOrNull(record.cell + Matrix{x, y})) {
                engine::Debug::LogWarning("stage object ", EnumName(record.id), " at ", record.cell,
                                          " lies off the board; skipped");
                return false;
            }
    return true;
}

// Sends a record to the method for its kind. Big objects and tablets branch off before the
// one-cell board check because their footprint is known only inside PlaceBigObject, which checks
// it there. The methods below that check may assume that the record's cell has a tile.
void TileManager::PlaceObject(const stagedata::StageObject& record) {
    auto* manager = BlockManager::GetInstance();
    const EID id = record.id;
    if (id == EID::BLANK) {
        // No board check is needed: the position is only compared with the cells the fill visits,
        // so one off the board matches nothing.
        keepEmptyTiles.push_back(record.cell);
    } else if ((manager && manager->IsBigBlock(id)) || id == EID::TABLET) {
        PlaceBigObject(record);
    } else if (!OnBoard(record)) {
        return;
    } else if (id == EID::SPECIAL_TILE) {
        PlaceSpecialTile(record);
    } else if (id == EID::TARGET_RELIC) {
        PlaceRelicTarget(record);
    } else if (id == EID::BARRICADE) {
        PlaceBarricade(record);
    } else if (id == EID::TUNNEL_ENTRANCE || id == EID::TUNNEL_EXIT) {
        PlaceTunnel(record);
    } else if (id == EID::RAIL) {
        PlaceRail(record);
    } else {
        PlaceBlock(record);
    }
}

// Places a single-cell block. A record is dropped without touching the board when its layer is
// taken or the manager hands out no block. Both tests come before the colour and keep-empty lists
// are written, so a dropped record leaves no trace in them.
void TileManager::PlaceBlock(const stagedata::StageObject& record) {
    auto* manager = BlockManager::GetInstance();
    if (!manager) return;
    // One block per layer of a cell: a second record for a taken layer would push the first one off.
    const BlockProperty* row = GameBlock::TableRow(record.id);
    // The layer comes from the kind's table row, so kinds with different depths can share a cell.
    // A kind without a row is treated as NORMAL for this test.
    const EDepth layer = row ? row->depth : EDepth::NORMAL;
    GameTile* cell = GetTileOrNull(record.cell);
    if (cell && cell->GetBlockOrNULL(layer)) {
        engine::Debug::LogWarning("stage object ", EnumName(record.id), " at ", record.cell, " shares the ",
                                  EnumName(layer), " layer with an earlier object; skipped");
        return;
    }
    GameBlock* block = manager->GetGameBlockOrNull(record.id);
    if (!block) return;
    EColor color = record.Color();
    if (TakesStageColour(record.id)) {
        if (color == EColor::NONE) {
            auto* stage = StagePort::GetInstance();
            // The draw starts at 0 and is cast straight to EColor, so the colours a stage can use
            // have to be the first values of that enum.
            color = static_cast<EColor>(engine::Random::Range(0, stage ? stage->GetBlockColorCount() : 0));
        } else {
            // Records the cells whose colour the stage fixed; cells that got a random colour stay
            // out of the list.
            settingBlockList.push_back(record.cell);
        }
    }
    // Reserves the cell so that the fill adds no plain block to it, even when this block does not
    // count as the cell's normal block.
    if (record.id == EID::RELIC_IN_INVISIBLE_BOX) keepEmptyTiles.push_back(record.cell);
    block->Place(BlockInfo(record.id, color, record.hp, record.etc), row, cell);
    manager->ApplySpecialOverlay(block);
}

// Builds a big object in two halves: one visible object parented to the top-left cell, and one
// GameBlock part on each cell of the footprint. The pair is stored in bigObjectDictionary, which
// is how a hit on a part later finds its owner. Size and board checks come before anything is
// created, so a rejected record has nothing to undo.
void TileManager::PlaceBigObject(const stagedata::StageObject& record) {
    auto* manager = BlockManager::GetInstance();
    if (!manager) return;
    Matrix size = manager->GetBigObjSize(record.id);
    if (record.id == EID::TABLET) {
        // A tablet's size depends on its kind, kept in hp, so it replaces the size looked up by
        // id. Without a container the size is zero and the record is skipped.
        size = tabletContainer ? tabletContainer->GetSize(record.hp) : Matrix{0, 0};
        if (size.x <= 0 || size.y <= 0) {
            engine::Debug::LogWarning("tablet kind ", record.hp, " at ", record.cell, " has no size; skipped");
            return;
        }
        // etc 1 and 2 are the quarter turns, set as 90 and 270 degrees further down, so width and
        // height swap: a 2 by 3 tablet covers 3 by 2 cells. This has to happen before the board
        // check and the part loop, which both use the turned size.
        if (record.etc == 1 || record.etc == 2) size = {size.y, size.x};
    }
    if (!OnBoard(record, size)) return;
    GameTile* cell = GetTileOrNull(record.cell);
    engine::GameObject* obj = manager->GetBigObject(record.id);
    BigObject* big = obj ? obj->GetComponent<BigObject>() : nullptr;
    if (!big) {
        // The object came without a BigObject component, so it is destroyed here; nothing else
        // holds it yet.
        if (obj) engine::Destroy(obj);
        engine::Debug::LogWarning("no big object template for ", EnumName(record.id), "; skipped");
        return;
    }
    obj->transform()->SetParent(cell->transform(), false);
    // Offset for the middle of a two-by-two footprint, taking 0.8 units per cell. Tablets and
    // gears overwrite it below to suit their own size.
    obj->transform()->SetLocalPosition({0.4f, -0.4f, 0});
    big->Setting(record.Color(), record.cell, size);

    std::vector<engine::Ptr<GameBlock>> parts;
    // Column by column from the top-left: a 2 by 2 object gets (0,0), (0,1), (1,0), (1,1).
    // GetLeftTopBlockInBigObjOrNull relies on the (0,0) part being first.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (GameBlock* part = manager->GetGameBlockOrNull(record.id)) {
                part->Place(BlockInfo(record.id, record.Color(), record.hp, record.etc), GameBlock::TableRow(record.id),
                            GetTileOrNull(record.cell + Matrix{x, y}));
                parts.emplace_back(part);
            }
    bigObjectDictionary.emplace_back(big, std::move(parts));

    if (auto* tablet = dynamic_cast<Tablet*>(big)) {
        if (tabletContainer) tablet->SetSprite(tabletContainer->GetSprite(record.hp));
        switch (record.etc) {
            case 0: obj->transform()->SetLocalRotation(180.f); break;
            case 1: obj->transform()->SetLocalRotation(90.f); break;
            case 2: obj->transform()->SetLocalRotation(270.f); break;
            case 3: obj->transform()->SetLocalRotation(0.f); break;
            default: break;
        }
        // Centre of the turned footprint, measured from the centre of the top-left cell. A 3 by 2
        // tablet gives x = -0.4 + 1.2 = 0.8 and y = 0.4 - 0.8 = -0.4; a 1 by 1 tablet stays at 0,
        // 0.
        obj->transform()->SetLocalPosition(
            {-0.4f + float(size.x) * 0.4f, 0.4f + float(size.y) * -0.4f, 0});
        tablets.emplace_back(tablet);
    } else if (auto* gear = dynamic_cast<Gear*>(big)) {
        // The eight outer cells of a three-by-three square, clockwise from the top-left.
        // Neighbours in the list are neighbours on the board, and the last cell touches the first.
        // The middle cell (1,1) is left out and takes the core block below.
        std::vector<GameTile*> ring;
        for (Matrix step : {Matrix{0, 0}, Matrix{1, 0}, Matrix{2, 0}, Matrix{2, 1}, Matrix{2, 2}, Matrix{1, 2},
                            Matrix{0, 2}, Matrix{0, 1}})
            ring.push_back(GetTileOrNull(record.cell + step));
        gear->AddTiles(ring);
        obj->transform()->SetLocalPosition({0.8f, -0.8f, 0});
        auto* coreBlock = dynamic_cast<GearCore*>(manager->GetGameBlockOrNull(EID::GEAR_CORE));
        if (!coreBlock) return;
        coreBlock->Place(BlockInfo(EID::GEAR_CORE, EColor::NONE, 1, 0), GameBlock::TableRow(EID::GEAR_CORE),
                     GetTileOrNull(record.cell + Matrix{1, 1}));
        // etc 1 passes false and all other values pass true.
        gear->Setting(coreBlock, record.etc != 1);
        gears.emplace_back(gear);
    }
}

// Takes a marker from the pool and hangs it under the cell, so the position and angle are relative
// to that cell. Returns null when there is no pool or no such template, which callers must handle.
// Without an angle the marker keeps the rotation it came with.
engine::GameObject* TileManager::MarkerOn(std::string_view templateName, GameTile& cell, engine::Vector3 local,
                                          std::optional<float> angle) {
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* marker = pool ? pool->GetObjectForType(templateName, false) : nullptr;
    if (!marker) return nullptr;
    marker->transform()->SetParent(cell.transform(), false);
    marker->transform()->SetLocalPosition(local);
    if (angle) marker->transform()->SetLocalRotation(*angle);
    return marker;
}

void TileManager::PlaceSpecialTile(const stagedata::StageObject& record) {
    GameTile* cell = GetTileOrNull(record.cell);
    // The cell's flag and value are set before the marker is fetched, so they hold even if the
    // pool has no picture to show.
    cell->IsSpecialTile = true;
    cell->SpecialTileValue = record.etc;
    auto* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* marker = pool ? pool->GetObjectForType("SpecialTile", false) : nullptr;
    if (!marker) return;
    if (auto* r = marker->GetComponent<engine::SpriteRenderer>())
        if (auto* manager = BlockManager::GetInstance())
            r->sprite = manager->GetBlockSprite(EID::SPECIAL_TILE, EColor::NONE, record.hp);
    // On the edge the cell's blocks come in from, facing the drop; the picture is drawn for a down cell.
    const EDirection d = IsStraightDirection(cell->DropDirection()) ? cell->DropDirection() : EDirection::DOWN;
    const engine::Vector2 v = DirectionVector(d);
    engine::Vector3 p = cell->GetPosition();
    // Subtracting the drop vector moves the marker against the flow, by one tile less 0.1 along
    // the axis of the drop. The other axis is unchanged because a straight direction has no part
    // in it.
    p.x -= v.x * (tileSize.x - 0.1f);
    p.y -= v.y * (tileSize.y - 0.1f);
    if (d != EDirection::DOWN) marker->transform()->SetLocalRotation(FacingAngle(d));
    marker->transform()->SetLocalPosition(p);
    etcObjects.emplace_back(marker);
}

void TileManager::PlaceRelicTarget(const stagedata::StageObject& record) {
    GameTile* cell = GetTileOrNull(record.cell);
    cell->IsRelicTarget = true;
    PlaceArrow(*cell, 0.3f);
}

// A barrier is stored under the cell whose top edge (etc 0) or left edge (any other value) it
// stands on. The bottom edge of a cell is therefore the top edge of the cell below, and
// CheckBarricade looks it up that way.
void TileManager::PlaceBarricade(const stagedata::StageObject& record) {
    const bool top = record.etc == 0;
    auto& barriers = top ? barricadesHorizontalObjs : barricadesVerticalObjs;
    // An entry whose marker no longer exists does not count as taken, so a new barrier may replace
    // it.
    if (auto it = barriers.find(record.cell); it != barriers.end() && it->second) {
        engine::Debug::LogWarning("a second barrier on the ", top ? "top" : "left", " edge of ", record.cell,
                                  "; skipped");
        return;
    }
    GameTile* cell = GetTileOrNull(record.cell);
    engine::GameObject* marker = top ? MarkerOn("BarricadeObj", *cell, {0, 0.4f, 0}, 90.f)
                                     : MarkerOn("BarricadeObj", *cell, {-0.4f, 0, 0}, std::nullopt);
    if (marker) barriers[record.cell] = marker;
}

// etc holds the packed position of the tunnel's other end. The partner is looked up before
// anything is changed, so a bad reference leaves neither a link nor a marker. The link is stored
// on the record's own cell and does not depend on the marker being available.
void TileManager::PlaceTunnel(const stagedata::StageObject& record) {
    const Matrix partnerAt = stagedata::UnpackCell(record.etc);
    GameTile* partner = GetTileOrNull(partnerAt);
    if (!partner) {
        engine::Debug::LogWarning("tunnel at ", record.cell, " names ", partnerAt, ", which is off the board; skipped");
        return;
    }
    GameTile* cell = GetTileOrNull(record.cell);
    const bool entrance = record.id == EID::TUNNEL_ENTRANCE;
    if (entrance)
        cell->SetExitTunnel(partner);
    else
        cell->SetEntranceTunnel(partner);
    // The entrance marker sits on the downstream side of its cell, the exit marker on the upstream side.
    const float side = entrance ? 0.18f : -0.18f;
    const std::string_view name = entrance ? "TunnelEntrance" : "TunnelExit";
    if (engine::GameObject* marker = MarkerFacingDrop(name, *cell, side)) tunnels.emplace_back(marker);
}

void TileManager::PlaceRail(const stagedata::StageObject& record) {
    GameTile* cell = GetTileOrNull(record.cell);
    engine::GameObject* obj = MarkerOn("Rail", *cell, {0, 0, 0}, std::nullopt);
    Rail* rail = obj ? obj->GetComponent<Rail>() : nullptr;
    if (!rail) {
        if (obj) engine::Destroy(obj);
        return;
    }
    // etc packs two values: the last digit is a flag that is true only for 1, and the remaining
    // digits are a number. An etc of 21 gives true and 2; 30 gives false and 3. hp is passed on as
    // the last value, and the whole record goes to the rail.
    RailOnMatrix stored{record.cell, {record.color, record.etc % 10 == 1, record.etc / 10, record.hp}};
    rail->Setting(cell, stored);
    rails.emplace_back(rail);
}

// Gives each remaining empty cell a plain block whose colour comes from the stage's spawn mix.
// Cells that already hold a normal block, ladder and void cells, and cells in keepEmptyTiles are
// passed over.
void TileManager::FillEmptyTiles(const StageMapData* data) {
    auto* manager = BlockManager::GetInstance();
    auto* stage = StagePort::GetInstance();
    if (!manager) return;
    if (!stage || !data || !HasPlainSpawn(*data)) {
        engine::Debug::LogError("stage ", data ? data->stageNum : StagePort::StageNumber,
                                ": no plain block has a spawn weight; empty cells stay empty");
        return;
    }
    for (const TileRef& ref : boardOrder) {
        GameTile* cell = ref.get();
        if (!cell || cell->NormalBlock()) continue;
        if (cell->TileKind() == ETileKind::LADDER || cell->TileKind() == ETileKind::VOID) continue;
        if (std::find(keepEmptyTiles.begin(), keepEmptyTiles.end(), cell->Matrix()) != keepEmptyTiles.end()) continue;
        BlockInfo drawn = stage->GetBlockInfo();
        // Draws again until the mix yields a plain block, keeping only its colour. The first draw
        // is made above and n starts at 1, so the total is at most kMaxFillDraws.
        for (int n = 1; drawn.ID != EID::NORMAL && n < kMaxFillDraws; ++n) drawn = stage->GetBlockInfo();
        if (drawn.ID != EID::NORMAL) {
            engine::Debug::LogError("the spawn mix gave no plain block in ", kMaxFillDraws, " draws; ",
                                    cell->Matrix(), " stays empty");
            // Only this cell is given up; the cells after it get their own full set of draws.
            continue;
        }
        GameBlock* block = manager->GetGameBlockOrNull(EID::NORMAL);
        if (!block) continue;
        block->Place(BlockInfo(EID::NORMAL, drawn.color, 1, 0), GameBlock::TableRow(EID::NORMAL), cell);
    }
}

// Adds up hit points, not blocks: two lava blocks with 1 and 3 HP make a count of 4. The sums go
// to the members first and are then copied to ObstacleCounters, which keeps its old values if
// there is no BlockManager.
void TileManager::SumObstacleCounters() {
    lavaCount = 0;
    bandageCount = 0;
    auto* manager = BlockManager::GetInstance();
    if (!manager) return;
    for (GameBlock* b : manager->GetBlocksToUseID(EID::LAVA)) lavaCount += b->HP();
    for (GameBlock* b : manager->GetBlocksToUseID(EID::BANDAGE)) bandageCount += b->HP();
    ObstacleCounters::LavaCount = lavaCount;
    ObstacleCounters::BandageCount = bandageCount;
}

// Groups the rails by their order number and builds one RailUnion per distinct number. With orders
// 2, 5, 2 the first union gets the first and third rail and the second union gets the other.
// ConnectRail comes last, once the union has all its rails.
void TileManager::SetRailUnion() {
    std::vector<int> orders;
    for (const auto& r : rails)
        if (r && std::find(orders.begin(), orders.end(), r->RailProperty().property.order) == orders.end())
            orders.push_back(r->RailProperty().property.order);
    for (int order : orders) {
        RailUnion& line = railUnions.emplace_back();
        line.Setting(order);
        for (const auto& r : rails)
            if (r && r->RailProperty().property.order == order) line.AddRail(r.get());
        line.ConnectRail();
    }
}

// ---- the big-object registry ----

std::vector<BigObject*> TileManager::BigObjects() const {
    std::vector<BigObject*> out;
    for (const auto& [big, parts] : bigObjectDictionary)
        if (big) out.push_back(big.get());
    return out;
}

// Returns the parts that still exist, in the order they were placed. An object that is not in the
// registry gives an empty list.
std::vector<GameBlock*> TileManager::BigObjectParts(const BigObject* bigObj) const {
    std::vector<GameBlock*> out;
    for (const auto& [big, parts] : bigObjectDictionary)
        if (big.get() == bigObj)
            for (const auto& p : parts)
                if (p) out.push_back(p.get());
    return out;
}

// Walks the whole registry to find the object that a part belongs to. Returns null for an ordinary
// block, or when the owner no longer exists.
BigObject* TileManager::OwnerOf(const GameBlock* block) const {
    BigObject* owner = nullptr;
    for (const auto& [big, parts] : bigObjectDictionary)
        for (const auto& p : parts)
            if (p.get() == block && big) owner = big.get();
    return owner;
}

// Passes a side hit on one part to the whole object, along with the cell that was hit. Blocks
// without a tile or an owner are ignored, so callers need not test for big objects first.
void TileManager::BigSidePop(GameBlock* block, EColor color, EDirection direction) {
    if (!block || !block->Tile()) return;
    if (BigObject* owner = OwnerOf(block)) owner->SidePop(color, direction, block->Tile()->Matrix());
}

void TileManager::BigBombPop(GameBlock* block) {
    if (!block || !block->Tile()) return;
    if (BigObject* owner = OwnerOf(block)) owner->BombPop(block->Tile()->Matrix());
}

// Takes a big object off the board: its registry entry, then its parts, then the object itself. An
// object that is not registered is left untouched, so a second call for the same one does nothing.
void TileManager::BigClear(BigObject* bigObj) {
    auto it = std::find_if(bigObjectDictionary.begin(), bigObjectDictionary.end(),
                           [bigObj](const auto& entry) { return entry.first.get() == bigObj; });
    if (it == bigObjectDictionary.end()) return;
    // The parts are moved out and the entry erased before any part is cleared. Whatever Clear sets
    // off can no longer reach this object through OwnerOf, and a change to the registry cannot
    // disturb the loop below.
    const auto parts = std::move(it->second);
    bigObjectDictionary.erase(it);
    for (const auto& p : parts)
        if (GameBlock* part = p.get()) {
            // The cell lets go of the part before Clear runs, while the part still knows its tile.
            if (GameTile* cell = part->Tile()) cell->RemoveBlock(part);
            part->Clear();
        }
    if (bigObj) engine::Destroy(bigObj->gameObject());
}

void TileManager::TabletClear(Tablet* tablet) {
    std::erase_if(tablets, [tablet](const engine::Ptr<Tablet>& t) { return t.raw() == tablet; });
}

// The first part is the top-left one because PlaceBigObject starts there. Should that part be
// gone, the next surviving one is returned; null means none are left.
GameBlock* TileManager::GetLeftTopBlockInBigObjOrNull(BigObject* bigObj) const {
    const auto parts = BigObjectParts(bigObj);
    return parts.empty() ? nullptr : parts.front();
}

// True once no big object is still animating, which includes a board without big objects.
bool TileManager::CheckEndBigAnim() const {
    for (BigObject* big : BigObjects())
        if (!big->IsEndAnim) return false;
    return true;
}

// Rails and big objects change only when they belong to the given cell; a big object answers to
// its top-left cell alone, not to the rest of its footprint.
void TileManager::SetSpecialHighlight(bool value, Matrix matrix) {
    // Barriers and tunnel markers light wherever they stand: they mark the edges between cells.
    auto lift = [value](engine::GameObject* marker) {
        if (auto* highlight = marker ? marker->GetComponent<Highlight>() : nullptr) {
            highlight->Init();
            highlight->SetHighlight(value);
        }
    };
    for (const auto& [cell, marker] : barricadesHorizontalObjs) lift(marker.get());
    for (const auto& [cell, marker] : barricadesVerticalObjs) lift(marker.get());
    for (const auto& marker : tunnels) lift(marker.get());
    for (const auto& r : rails)
        if (r && r->RailProperty().matrix == matrix) r->SetHighlight(value);
    for (BigObject* big : BigObjects())
        if (big->LeftTopPosition() == matrix) big->SetHighlight(value);
}

engine::GameObject* TileManager::HorizontalBarricadeOrNull(Matrix matrix) const {
    auto it = barricadesHorizontalObjs.find(matrix);
    return it == barricadesHorizontalObjs.end() ? nullptr : it->second.get();
}

engine::GameObject* TileManager::VerticalBarricadeOrNull(Matrix matrix) const {
    auto it = barricadesVerticalObjs.find(matrix);
    return it == barricadesVerticalObjs.end() ? nullptr : it->second.get();
}
