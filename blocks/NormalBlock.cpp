#include "blocks/NormalBlock.h"

#include "board/GameTile.h"

void NormalBlock::SetTile(GameTile* _tile) {
    GameBlock::SetTile(_tile);
    if (GameTile* cell = Tile()) cell->AddBlock(this);
}
