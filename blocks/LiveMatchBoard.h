#pragma once
// The board in play as match finding sees it: the cells of TileManager and the blocks of the registry.
#include <cstdint>
#include <vector>

#include "blocks/MatchBoard.h"
#include "platform/core/Object.h"

class GameBlock;
class GameTile;
class TileManager;

class LiveMatchBoard : public MatchBoard {
public:
    using Registry = std::vector<engine::Ptr<GameBlock>>;

    // Without a board there are no cells, so nothing matches; without a registry nothing seeds a group.
    // The registry is read, not copied: it must outlive the view.
    explicit LiveMatchBoard(const TileManager* board = nullptr, const Registry* registry = nullptr);

    // The view of the board as it stands now, keeping the view's buffers (what a search per move uses).
    void Renew(const TileManager* board, const Registry* registry);

    GameBlock* BlockAt(Pos p) const;
    std::vector<engine::Ptr<GameBlock>> BlocksAt(const std::vector<Pos>& cells) const;

    int BlockCount() const override { return registry_ ? int(registry_->size()) : 0; }
    std::optional<Pos> NormalBlockTile(int index) const override;

    // Whether the cell's top-layer block is a JAIL.
    static bool IsJailedTile(const GameTile* tile);

private:
    GameTile* TileAt(Pos p) const;
    void FillCell(Pos p, CellInfo& cell) const override;
    void MarkWritten(Pos p) override;
    void AppendSeeds(std::vector<Pos>& out, bool windowOnly) const override;

    size_t Slot(Pos p) const { return size_t(p.y * columns_ + p.x); }

    // The blocks standing on their own filled cells, by address (open addressing; a stamp per entry, so a
    // search starts the table afresh without clearing it).
    void ClearHomes(int cells) const;
    void AddHome(const GameBlock* block, Pos cell) const;
    const Pos* FindHome(const GameBlock* block) const;
    size_t HomeBucket(const GameBlock* block) const;

    const TileManager* board_ = nullptr;
    const Registry* registry_ = nullptr;
    int columns_ = 0;
    int rows_ = 0;
    Pos window_{0, 0};
    // The NORMAL-layer block each cell held when it was filled, and whether that block's own cell is
    // this one: marks and seeds need no second look through the cell's layers.
    mutable std::vector<GameBlock*> filledBlocks_;
    mutable std::vector<uint8_t> atHome_;
    struct Home {
        const GameBlock* block = nullptr;
        Pos cell{0, 0};
        uint32_t stamp = 0;
    };
    mutable std::vector<Home> homes_;
    mutable uint32_t homeStamp_ = 0;
    mutable size_t homeMask_ = 0;
    mutable int homeShift_ = 64;
};
