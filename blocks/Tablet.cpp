/*
 * Watches the cells over a buried picture and collects it once none of them holds a TABLET_FLOOR
 * block. Update polls IsCovered and calls Clear, which tells the board, reports the mission and
 * has the tablet removed.
 */
#include "blocks/Tablet.h"

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

const engine::Sprite* TabletContainer::GetSprite(int num) const {
    return num >= 0 && size_t(num) < sprites.size() ? sprites[size_t(num)] : nullptr;
}

engine::Vector2Int TabletContainer::GetSize(int num) const {
    return num >= 0 && size_t(num) < size.size() ? size[size_t(num)] : engine::Vector2Int{0, 0};
}

void Tablet::SetSprite(const engine::Sprite* sprite) {
    if (bigObjSprite) bigObjSprite->sprite = sprite;
}

bool Tablet::IsCovered() const {
    auto* board = TileManager::GetInstance();
    // Without a board nothing can be checked, so the tablet counts as covered and is not collected
    // by mistake.
    if (!board) return true;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (const GameTile* cell = board->GetTileOrNull(leftTopPosition + engine::Vector2Int{x, y}))
                if (const GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR); floor && floor->ID() == EID::TABLET_FLOOR)
                    return true;
    return false;
}

void Tablet::Update() {
    if (!cleared && !IsCovered()) Clear();
}

// An area outside the list is returned unchanged, so 5 gives 5.
int Tablet::KindIndex(int area) {
    switch (area) {
        case 1: return 0;
        case 2: return 1;
        case 4: return 2;
        case 6: return 3;
        case 9: return 4;
        default: return area;
    }
}

void Tablet::Clear() {
    if (cleared) return;
    // Set first, so that neither Update nor a second call can report the tablet twice.
    cleared = true;
    auto* board = TileManager::GetInstance();
    if (board) board->TabletClear(this);
    ReportMission(EID::TABLET, EColor::NONE, KindIndex(size.x * size.y));
    if (board) board->BigClear(this);
}
