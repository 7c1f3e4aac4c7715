// The nine-by-nine window in play, the camera positions over it, and the moves between screens.
#include <algorithm>

#include "blocks/BigObject.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/Tablet.h"
#include "board/BoardCamera.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

// Both ends are included, which makes nine cells each way: a top-left of (9, 0) covers x 9 to 17
// and y 0 to 8.
bool TileManager::IsPreViewMatrix(Matrix m) const {
    const Matrix lt = preViewMap_leftTopTile_matrix;
    return m.x >= lt.x && m.x <= lt.x + 8 && m.y >= lt.y && m.y <= lt.y + 8;
}

bool TileManager::IsPreViewTile(const GameTile* tile) const { return tile && IsPreViewMatrix(tile->Matrix()); }

int TileManager::GetPreViewTile(ETileKind tileKind) const {
    return int(std::count_if(boardOrder.begin(), boardOrder.end(), [&](const TileRef& t) {
        return t && t->TileKind() == tileKind && IsPreViewTile(t.get());
    }));
}

// A tablet counts by its top-left cell alone, so one that merely reaches into the window from
// outside does not.
bool TileManager::IsTabletInPreViewTile() const {
    return std::any_of(tablets.begin(), tablets.end(),
                       [this](const engine::Ptr<Tablet>& t) { return t && IsPreViewMatrix(t->LeftTopPosition()); });
}

bool TileManager::IsBigObjInPreViewTile(EID bigID) const {
    for (BigObject* big : BigObjects())
        if (big->ID == bigID && IsPreViewMatrix(big->LeftTopPosition())) return true;
    return false;
}

// Aims at the window's middle column (+4) and its third row (+2). Rows count downwards while world
// y goes up, hence the minus sign.
engine::Vector2 TileManager::CameraPlayPosition(Matrix leftTop) const {
    return tileStartPosition + engine::Vector2{tileSize.x * float(leftTop.x + 4), -tileSize.y * float(leftTop.y + 2)};
}

engine::Vector2 TileManager::CameraRunPosition(Matrix leftTop) const {
    return CameraPlayPosition(leftTop) + engine::Vector2{0, -0.25f};
}

// isMultiCameraWorkEnd is what tells others that the tour is over. On an inactive object the
// routine is not started, so the flag is set at once.
void TileManager::StartMultiCameraWork() {
    isMultiCameraWorkEnd = false;
    if (!gameObject()->activeInHierarchy()) {
        isMultiCameraWorkEnd = true;
        return;
    }
    StartBoardRoutine(MultiCameraWork());
}

// Starts on the last screen and moves back to the first: three screens are visited as 2, 1, 0. The
// camera may disappear during a wait, so it is tested again before each move, and the flag is set
// even if the tour breaks off.
engine::Routine TileManager::MultiCameraWork() {
    if (BoardCamera* camera = mainCamera.get(); camera && !multimapOrder.empty()) {
        const engine::Vector2 last = CameraRunPosition(stagedata::ScreenOrigin(multimapOrder.back()));
        camera->SetPosition(last.x, last.y);
        for (size_t i = multimapOrder.size(); i-- > 0;) {
            const engine::Vector2 at = CameraRunPosition(stagedata::ScreenOrigin(multimapOrder[i]));
            if (!mainCamera) break;
            mainCamera->Move(at.x, at.y, 1.f);
            co_await engine::WaitUntil([this] { return !mainCamera || !mainCamera->Moving(); });
        }
    }
    isMultiCameraWorkEnd = true;
}

void TileManager::SetCameraPosition() {
    if (!mainCamera) return;
    const engine::Vector2 at = CameraPlayPosition(preViewMap_leftTopTile_matrix);
    mainCamera->Move(at.x, at.y, 1.f);
}

// Steps to the next screen in multimapOrder and stops at the last one: with three screens,
// preMapNumber goes 0, 1, 2 and then stays.
void TileManager::GoNextMap() {
    if (multimapOrder.size() <= 1 || preMapNumber >= int(multimapOrder.size()) - 1) return;
    ++preMapNumber;
    preViewMap_leftTopTile_matrix = stagedata::ScreenOrigin(multimapOrder[size_t(preMapNumber)]);
    SetCameraPosition();
}

// Lets the window follow the relics towards the next screen, rows first and then columns. True
// means that the window has reached that screen; false means it is still on its way or had no
// reason to move. preMapNumber is left alone, so moving on to the next screen is up to the caller.
bool TileManager::CheckRelicMultimap(EID relicID) {
    if (relicID != EID::DROP_RELIC1 && relicID != EID::DROP_RELIC2 && relicID != EID::DROP_RELIC3) return false;
    if (preMapNumber >= int(multimapOrder.size()) - 1) return false;
    const Matrix next = stagedata::ScreenOrigin(multimapOrder[size_t(preMapNumber + 1)]);
    std::vector<Matrix> relics;
    if (auto* manager = BlockManager::GetInstance())
        for (GameBlock* b : manager->GetBlocksToUseID(relicID))
            if (b->Tile() && IsPreViewTile(b->Tile())) relics.push_back(b->Tile()->Matrix());
    auto extreme = [&relics](bool largest, bool rows) {
        if (relics.empty()) return -1;
        int best = rows ? relics.front().y : relics.front().x;
        for (Matrix m : relics) {
            const int v = rows ? m.y : m.x;
            best = largest ? std::max(best, v) : std::min(best, v);
        }
        return best;
    };
    Matrix& lt = preViewMap_leftTopTile_matrix;
    // Creeps after the trailing relic; reaching or passing the next screen counts as done.
    auto creep = [this](int& axis, int d, int target, bool towardsSmaller) {
        // Leaves the relic two cells from the window's trailing edge. Going down from row 0 to 9,
        // a relic on row 6 puts the window at 4 and the camera follows; from there a relic on row
        // 11 gives 9, which is done.
        axis = towardsSmaller ? d - 6 : d - 2;
        if (towardsSmaller ? axis <= target : axis >= target) return true;
        SetCameraPosition();
        return false;
    };
    if (lt.y != next.y) {
        if (next.y < lt.y) {
            // The trailing relic is the one furthest from the goal: the largest row when going up,
            // the smallest when going down.
            const int d = extreme(true, true);
            if (d < lt.y + 4) return creep(lt.y, d, next.y, true);
        } else {
            const int d = extreme(false, true);
            if (d > lt.y + 5) return creep(lt.y, d, next.y, false);
        }
    }
    if (lt.x == next.x) return false;
    if (next.x < lt.x) {
        const int d = extreme(true, false);
        if (d < lt.x + 4) return creep(lt.x, d, next.x, true);
    } else {
        const int d = extreme(false, false);
        if (d > lt.x + 5) return creep(lt.x, d, next.x, false);
    }
    return false;
}

// Shifts the window without changing preMapNumber, so a later GoNextMap still continues from the
// screen order.
void TileManager::MoveWindow(Matrix step) {
    preViewMap_leftTopTile_matrix += step;
    SetCameraPosition();
}

void TileManager::Up() { MoveWindow({0, -9}); }
void TileManager::Down() { MoveWindow({0, 9}); }
void TileManager::Left() { MoveWindow({-9, 0}); }
void TileManager::Right() { MoveWindow({9, 0}); }
