#pragma once
// The board in play as match finding sees it: the cells of TileManager and the blocks of the registry.
#include <vector>

#include "blocks/MatchBoard.h"
#include "platform/core/Object.h"

class GameBlock;
class GameTile;
class TileManager;

class LiveMatchBoard : public MatchBoard {
public:
    // Without a board there are no cells, so nothing matches.
    LiveMatchBoard(const TileManager* board, std::vector<GameBlock*> blocks);

    GameBlock* BlockAt(Pos p) const;
    std::vector<engine::Ptr<GameBlock>> BlocksAt(const std::vector<Pos>& cells) const;

    int BlockCount() const override { return int(blocks_.size()); }
    std::optional<Pos> NormalBlockTile(int index) const override;

    // Whether the cell's top-layer block is a JAIL.
    static bool IsJailedTile(const GameTile* tile);

private:
    GameTile* TileAt(Pos p) const;
    void FillCell(Pos p, CellInfo& cell) const override;
    void MarkWritten(Pos p) override;

    const TileManager* board_;
    std::vector<GameBlock*> blocks_;
};
