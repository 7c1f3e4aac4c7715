#include "blocks/ObstacleBlock.h"

#include "board/GameTile.h"

void ObstacleBlock::SetTile(GameTile* _tile) {
    GameBlock::SetTile(_tile);
    if (GameTile* cell = Tile()) cell->AddBlock(this);
}
