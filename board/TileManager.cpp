/*
 * Builds the board from a stage record, finds cells by position, resets their turn flags and tears
 * the board down. SettingTile leads the build: it places the origin, makes and links the cells,
 * puts blocks on them, then recolours or rearranges the blocks to get a board with a move and no
 * ready match. tileDictionary is the grid for lookups and may hold empty slots, while boardOrder
 * lists the cells made, row by row, for walks over the board. MakeTiles appends to lists that
 * Clear empties, so Clear belongs between two boards.
 */
#include "board/TileManager.h"

#include <algorithm>

#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/Gear.h"
#include "board/GameTile.h"
#include "board/Rail.h"
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StagePort.h"
#include "platform/core/Log.h"
#include "platform/math/Random.h"

namespace {

// Both limits keep the build from running for ever on a stage whose colours or layout allow no
// good arrangement.
constexpr int kMaxRecolourings = 2700;
constexpr int kMaxBuildArrangements = 1002;
constexpr int kVoidDown = 31;  // what the editor writes for cells that are not part of the board

constexpr EDirection kLinkOrder[] = {EDirection::UP,      EDirection::LEFT,     EDirection::RIGHT,
                                     EDirection::DOWN,    EDirection::UP_LEFT,  EDirection::UP_RIGHT,
                                     EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT};

// The units digit of an entry is the cell kind and the tens digit its drop direction, so 31 is
// kind 1 with direction 3.
bool IsVoidEntry(int v) { return v % 10 == ToInt(ETileKind::VOID); }

}  // namespace

// ---- set-up ----

void TileManager::GameStart() {
    ShuffleOn = false;
    // Starts as true so that a wait for the rails passes on a board where none has moved yet.
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    preMapNumber = 0;
}

const StageMapData* TileManager::StageRecordOrNull() const {
    auto* data = DataContainer::GetInstance();
    if (!data) return nullptr;
    auto* stage = StagePort::GetInstance();
    const bool editor = stage && stage->isEditorMode;
    // In editor mode the record is looked up under -1 instead of the current stage number.
    return data->GetMapDataOrNULL(editor ? -1 : StagePort::StageNumber);
}

// The order of steps matters: blocks need linked cells, the match check needs blocks, and the
// search for a move needs a board already freed of ready matches. The pop marks left by these
// checks are cleared at the end, before play begins.
void TileManager::SettingTile() {
    tileStartPosition = engine::Vector2{-3.2f, 1.7f} + engine::Vector2{cameraPositionValue.x, 0.14f};
    cameraPositionValue.y = 0.14f;
    tileSize = tileSpriteSize * 0.01f;

    if (const StageMapData* data = StageRecordOrNull()) {
        multimapOrder = data->multimapOrder;
        // A board of one screen is centred by its empty edges; larger maps keep the plain origin.
        if (multimapOrder.size() == 1) {
            const engine::Vector2Int balance = GetTileBalence(*data);
            tileStartPosition.x += tileSize.x * 0.5f * float(balance.x);
            tileStartPosition.y += tileSize.y * 0.5f * float(balance.y);
        }
        preViewMap_leftTopTile_matrix = multimapOrder.empty() ? Matrix{0, 0} : stagedata::ScreenOrigin(multimapOrder[0]);
        map99Matrix = {stagedata::ScreensAcross(data->mapSize), stagedata::ScreensDown(data->mapSize)};
        MakeTiles(*data);
    }
    LinkTiles();
    SettingBlock();
    ConnectEndToStartTile();
    RemoveReadyMatches();
    if (auto* blocks = BlockManager::GetInstance(); blocks && !blocks->HintCheck()) ShuffleOnBuild();
    if (auto* blocks = BlockManager::GetInstance()) blocks->ClearPopCondition();
    settingBlockList.clear();
    if (isAnotherDirection) ShowGravity();
}

// Gives the shift in half cells. With two empty columns on the left and none on the right, x is -2
// and the board moves one whole cell left; two empty rows at the top alone give y 2 and move it
// one cell up.
engine::Vector2Int TileManager::GetTileBalence(const StageMapData& data) const {
    auto entry = [&data](int x, int y) {
        const size_t i = size_t(x + y * stagedata::kScreenCells);
        // Entries past the end of the list count as void, as they do in MakeTiles.
        return i < data.tiles.size() ? data.tiles[i] : kVoidDown;
    };
    auto rowEmpty = [&](int y) {
        for (int x = 0; x < 9; ++x)
            if (!IsVoidEntry(entry(x, y))) return false;
        return true;
    };
    auto columnEmpty = [&](int x) {
        for (int y = 0; y < 9; ++y)
            if (!IsVoidEntry(entry(x, y))) return false;
        return true;
    };
    auto count = [](int from, int step, auto empty) {
        int n = 0;
        // Counts empty lines inward from one edge and stops at four, short of the middle line. A
        // wholly empty screen gives 4 - 4 = 0 and stays in place.
        for (int i = 0, at = from; i < 4 && empty(at); ++i, at += step) ++n;
        return n;
    };
    const int by = count(0, 1, rowEmpty) - count(8, -1, rowEmpty);
    const int bx = -count(0, 1, columnEmpty) + count(8, -1, columnEmpty);
    return {bx, by};
}

void TileManager::MakeTiles(const StageMapData& data) {
    auto* pool = DynamicObjectPool::GetInstance();
    const int columns = map99Matrix.x * stagedata::kScreenCells;
    const int rows = map99Matrix.y * stagedata::kScreenCells;
    // Returns before anything is allocated, so the later build steps find no new cells to work on.
    if (columns <= 0 || rows <= 0 || map99Matrix.x > 3 || map99Matrix.y > 3) {
        engine::Debug::LogError("stage ", data.stageNum, ": map size ", data.mapSize, " is not 1 to 3 screens; no board");
        return;
    }
    if (data.tiles.size() < size_t(columns * rows))
        engine::Debug::LogWarning("stage ", data.stageNum, ": tiles holds ", data.tiles.size(), " cells of ",
                                  columns * rows, "; the rest are void");
    // Sized in full first, so a cell that cannot be made leaves an empty slot and the positions of
    // the others still hold.
    tileDictionary.assign(size_t(columns * rows), {});
    boardOrder.reserve(size_t(columns * rows));
    bool badCell = false;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            engine::GameObject* obj = pool ? pool->GetObjectForType("GameTile", true) : nullptr;
            if (!obj) continue;
            obj->transform()->SetLocalPosition({tileStartPosition.x + tileSize.x * float(x),
                                                tileStartPosition.y - tileSize.y * float(y), 0.f});
            auto* cell = obj->GetComponent<GameTile>();
            if (!cell) continue;
            // The stage list has its own index, computed from the map size, while the board's grid
            // is stored as x + y * columns. The two must not be swapped.
            const size_t index = size_t(stagedata::TileIndex(x, y, data.mapSize));
            const int v = index < data.tiles.size() ? data.tiles[index] : kVoidDown;
            // A value up to 9 has no tens digit and gets direction 0: 7 is kind 7 with direction
            // 0, and 31 splits into direction 3 and kind 1.
            int d = v > 9 ? v / 10 : 0;
            int kind = v - 10 * d;
            if (!IsEnumValue<ETileKind>(kind) || d > ToInt(EDirection::DOWN)) {
                // A bad value becomes a void cell instead of an empty slot, and one warning after
                // the loops covers them all.
                badCell = true;
                kind = ToInt(ETileKind::VOID);
                d = ToInt(EDirection::DOWN);
            }
            cell->Setting({x, y}, static_cast<ETileKind>(kind), static_cast<EDirection>(d));
            tileDictionary[size_t(x + y * columns)] = cell;
            boardOrder.emplace_back(cell);
            // One cell that does not fall down is enough for SettingTile to show the gravity
            // marks.
            if (d != ToInt(EDirection::DOWN)) isAnotherDirection = true;
            if (kind == ToInt(ETileKind::END))
                endTiles.emplace_back(cell);
            else if (kind == ToInt(ETileKind::START))
                startTiles.emplace_back(cell);
        }
    }
    if (badCell) engine::Debug::LogWarning("stage ", data.stageNum, ": cell values out of range read as void");
}

void TileManager::LinkTiles() {
    for (const TileRef& ref : boardOrder) {
        GameTile* cell = ref.get();
        if (!cell) continue;
        for (EDirection d : kLinkOrder)
            if (GameTile* n = GetConnectedTileOrNull(cell->Matrix(), d)) cell->ConnectTile(n, d);
    }
    // A second pass, so borders are set after all cells have their links.
    for (const TileRef& ref : boardOrder)
        if (GameTile* cell = ref.get()) cell->LineSetting();
}

void TileManager::RemoveReadyMatches() {
    auto* blocks = BlockManager::GetInstance();
    if (!blocks) return;
    // Stops at the first check that finds nothing to pop. The marks of each check are cleared
    // before the next, so old results do not mix with the new colours.
    for (int n = 0; n < kMaxRecolourings && blocks->PopCheck(true); ++n) {
        blocks->ChangeColorToMapSetting(settingBlockList);
        blocks->ClearPopCondition();
    }
}

// Deals the plain blocks out at random over the cells they stood on, until a swap can make a match
// and nothing matches already. If the attempts run out, the last deal stays.
void TileManager::ShuffleOnBuild() {
    auto* manager = BlockManager::GetInstance();
    if (!manager) return;
    std::vector<std::pair<GameBlock*, GameTile*>> placed;
    for (int attempt = 0; attempt < kMaxBuildArrangements; ++attempt) {
        std::vector<GameBlock*> shuffled;
        std::vector<GameTile*> free;
        for (const TileRef& ref : boardOrder) {
            GameTile* cell = ref.get();
            // Special blocks and cells that cannot swap or pop keep their place, as do cells
            // outside the preview screen.
            if (!cell || !IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
            GameBlock* b = cell->NormalBlock();
            if (!b || b->ID() != EID::NORMAL) continue;
            shuffled.push_back(b);
            free.push_back(cell);
        }
        placed.clear();
        for (GameBlock* b : shuffled) {
            // Blocks and cells were collected in pairs and each drawn cell is erased, so the list
            // lasts for all blocks and no cell is dealt twice.
            const int pick = engine::Random::Range(0, int(free.size()));
            GameTile* to = free[size_t(pick)];
            b->SetTile(to);
            placed.emplace_back(b, to);
            free.erase(free.begin() + pick);
        }
        // Both tests read the blocks through their cells, which is why SetTile runs during an
        // attempt while the visible positions wait for the final deal.
        const bool failed = !IsAbleToMatchWhenSwap() || manager->PopCheck(false);
        manager->ClearPopCondition();
        if (!failed) break;
    }
    for (auto& [b, to] : placed) {
        b->SetTile(to);
        b->SetPosition();
    }
}

void TileManager::RelicException() {
    auto* stage = StagePort::GetInstance();
    if (!stage) return;
    // Arrows are needed only while at least one of the three relic missions is running.
    if (!stage->IsMissionBeing(EID::DROP_RELIC1) && !stage->IsMissionBeing(EID::DROP_RELIC2) &&
        !stage->IsMissionBeing(EID::DROP_RELIC3))
        return;
    // One END cell already marked as a target means the stage chose its own, and the others stay
    // unmarked. Otherwise all END cells become targets.
    for (const TileRef& end : endTiles)
        if (end && end->IsRelicTarget) return;
    for (const TileRef& end : endTiles) {
        if (!end) continue;
        end->IsRelicTarget = true;
        PlaceArrow(*end, 0.4f);
    }
}

engine::GameObject* TileManager::MarkerFacingDrop(std::string_view templateName, GameTile& cell, float reach) {
    // A cell without a straight drop direction gets its marker as if it fell down.
    const EDirection d = IsStraightDirection(cell.DropDirection()) ? cell.DropDirection() : EDirection::DOWN;
    const engine::Vector2 v = DirectionVector(d) * reach;
    // The pictures are drawn facing down: a down cell keeps the turn its marker has.
    const std::optional<float> turn = d == EDirection::DOWN ? std::nullopt : std::optional<float>(FacingAngle(d));
    return MarkerOn(templateName, cell, {v.x, v.y, 0}, turn);
}

void TileManager::PlaceArrow(GameTile& cell, float downOffset) {
    // The caller's offset applies to markers facing down; the other directions use a fixed 0.4.
    const bool down = cell.DropDirection() == EDirection::DOWN || !IsStraightDirection(cell.DropDirection());
    MarkerFacingDrop("Arrow", cell, down ? downOffset : 0.4f);
}

// ---- queries ----

GameTile* TileManager::GetTileOrNull(Matrix tilePosition) const {
    const int columns = map99Matrix.x * stagedata::kScreenCells;
    // Without the check on x, a position past the right edge would land in the next row: with 9
    // columns, (9,0) and (0,1) both give index 9. A y below the board is caught by the size check
    // instead.
    if (tilePosition.x < 0 || tilePosition.y < 0 || tilePosition.x >= columns) return nullptr;
    const size_t i = size_t(tilePosition.x + tilePosition.y * columns);
    return i < tileDictionary.size() ? tileDictionary[i].get() : nullptr;
}

engine::Vector3 TileManager::GetTilePosition(Matrix matrix) const {
    GameTile* cell = GetTileOrNull(matrix);
    // A missing cell gives the zero vector, which looks like a real position; use GetTileOrNull
    // where the difference matters.
    return cell ? cell->GetPosition() : engine::Vector3::zero();
}

GameTile* TileManager::GetConnectedTileOrNull(Matrix matrix, EDirection direction) const {
    // The starting cell must exist too, so a position just outside the board has no neighbours
    // even where the step leads inside.
    if (!GetTileOrNull(matrix)) return nullptr;
    return GetTileOrNull(matrix + DirectionStep(direction));
}

const engine::Sprite* TileManager::GetTileSpriteOrNull(ETileKind kind) const {
    const int i = ToInt(kind);
    return i >= 0 && size_t(i) < tileSprites.size() ? tileSprites[size_t(i)] : nullptr;
}

bool TileManager::IsBombing() const {
    // A cell keeps its flag until its last running explosion has ended, so this stays true through
    // the pauses between waves.
    return std::any_of(boardOrder.begin(), boardOrder.end(), [](const TileRef& t) { return t && t->IsBombing; });
}

bool TileManager::IsJamTiles(const std::vector<GameBlock*>& blocks) const {
    for (GameBlock* b : blocks) {
        GameTile* cell = b ? b->Tile() : nullptr;
        // The order of the list counts: a block without a cell ends the search with false, even if
        // a later one stands on jam.
        if (!cell) return false;
        if (cell->IsFreeJam()) return true;
    }
    return false;
}

bool TileManager::IsAbleToMatchWhenSwap() const {
    auto* blocks = BlockManager::GetInstance();
    return blocks && blocks->HintCheck();
}

// ---- board-wide resets ----

void TileManager::TileBombEnd() {
    // Lifts the hit marks from the cells and then closes the turn for the big objects.
    for (const TileRef& t : boardOrder)
        if (t) t->IsDamagedThisTurn = false;
    for (BigObject* big : BigObjects()) big->EndBomb();
}

void TileManager::ClearBombCondition() {
    for (const TileRef& t : boardOrder)
        if (t) t->IsBombActive = false;
}

void TileManager::SwapReset() {
    for (const TileRef& t : boardOrder)
        if (t) t->IsSwap = false;
}

// ---- teardown ----

void TileManager::Clear() {
    ShuffleOn = false;
    // Set to true because the routine that would have done so may be stopped below.
    IsRailEnd = true;
    isMultiCameraWorkEnd = true;
    settingBlockList.clear();
    startTiles.clear();
    endTiles.clear();
    for (auto& [big, parts] : bigObjectDictionary) {
        // The big object is destroyed once, through its key; its parts are just references and are
        // let go first.
        parts.clear();
        if (big) engine::Destroy(big->gameObject());
    }
    bigObjectDictionary.clear();
    for (const TileRef& t : boardOrder)
        if (GameTile* cell = t.get()) {
            engine::Destroy(cell->gameObject());
            cell->Clear();
        }
    tileDictionary.clear();
    boardOrder.clear();
    endToStartTiles.clear();
    pathSlots.clear();
    pathMergeTargets.clear();
    dropOrder.clear();
    // The drop order was worked out for the old cells, so it is marked for rebuilding.
    dropOrderDirty = true;
    for (auto* barriers : {&barricadesVerticalObjs, &barricadesHorizontalObjs}) {
        for (auto& [at, obj] : *barriers)
            if (obj) engine::Destroy(obj.get());
        barriers->clear();
    }
    for (const auto& r : rails)
        if (r) engine::Destroy(r->gameObject());
    rails.clear();
    railUnions.clear();
    for (const auto& g : gears)
        if (g) engine::Destroy(g->gameObject());
    gears.clear();
    for (const auto& obj : etcObjects)
        if (obj) engine::Destroy(obj.get());
    etcObjects.clear();
    tablets.clear();
    tunnels.clear();
    isAnotherDirection = false;
    preMapNumber = 0;
    // A routine left running would go on into the next board; GearRoutine, for one, would set
    // IsRailEnd there after its wait.
    for (auto& r : boardRoutines) StopCoroutine(r);
    boardRoutines.clear();
}

void TileManager::StartBoardRoutine(engine::Routine routine) {
    // Finished routines are dropped at each start, which keeps the list short. The new handle is
    // kept so that Clear can stop it.
    std::erase_if(boardRoutines, [](const engine::RoutineHandle& h) { return h.done(); });
    boardRoutines.push_back(StartCoroutine(std::move(routine)));
}
