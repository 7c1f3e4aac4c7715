#pragma once
// What match finding and shape recognition ask of the board, by cell position, answered from flat per-cell
// arrays. A view fills a cell the first time it is asked about (one look at the cell and its block); every
// later question about it is an array read. The live board fills its cells from TileManager; tests and
// benchmarks fill theirs from a board drawn as text.
#include <cstddef>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"

class MatchBoard {
public:
    using Pos = engine::Vector2Int;
    virtual ~MatchBoard() = default;

    // What a view records about one cell.
    struct CellInfo {
        bool tile = false;           // a cell of the board
        bool popAble = false;
        bool tileDropAble = false;   // the cell lets its content fall on along its own drop direction
        bool jailed = false;         // the cell's top-layer block is a JAIL
        bool block = false;          // the cell has a NORMAL-layer block; the fields below are about it
        bool dropAble = false;       // the block may fall
        bool dropAbleMaybe = false;  // the block will still move
        bool combine = false;
        bool mark = false;
        bool filled = false;
        EColor color = EColor::NONE;
        EID id = EID::NONE;
    };

    // Everything recorded about a cell at once (a cell off the board reads as no cell).
    const CellInfo& Cell(Pos p) const { return Get(p); }

    // Cells.
    bool HasTile(Pos p) const { return Get(p).tile; }
    bool IsPreViewTile(Pos p) const {  // inside the on-screen window
        return hasWindow_ && p.x >= window_.x && p.x <= window_.x + 8 && p.y >= window_.y && p.y <= window_.y + 8;
    }
    bool IsPopAble(Pos p) const { return Get(p).popAble; }
    bool IsTileDropAble(Pos p) const { return Get(p).tileDropAble; }
    bool IsJailed(Pos p) const { return Get(p).jailed; }

    // The NORMAL-layer block of a cell; the block questions are only asked where there is one.
    bool HasNormalBlock(Pos p) const {
        const CellInfo& c = Get(p);
        return c.tile && c.block;
    }
    EColor BlockColor(Pos p) const { return Get(p).color; }
    EID BlockID(Pos p) const { return Get(p).id; }
    bool IsBlockDropAble(Pos p) const { return Get(p).dropAble; }
    bool IsBlockDropAbleMaybe(Pos p) const { return Get(p).dropAbleMaybe; }
    bool IsCombine(Pos p) const { return Get(p).combine; }
    bool IsMatchMark(Pos p) const { return Get(p).mark; }
    void SetMatchMark(Pos p) {
        const CellInfo& c = Get(p);
        if (!c.tile || !c.block) return;
        const_cast<CellInfo&>(c).mark = true;  // a cell of cells_: Get hands out only those and kNoCell
        MarkWritten(p);
    }

    // The registry's blocks in registration order: the cell of block i when it stands on one as that
    // cell's NORMAL-layer block, otherwise nothing (it can never seed a group).
    virtual int BlockCount() const = 0;
    virtual std::optional<Pos> NormalBlockTile(int index) const = 0;

    // The block may fall and its cell lets it.
    bool CanFall(Pos p) const {
        const CellInfo& c = Get(p);
        return c.dropAble && c.tileDropAble;
    }

protected:
    // The rectangle of positions that may hold cells (there are none outside it); forgets every cell.
    void SetArea(Pos origin, int width, int height);
    void SetPreViewWindow(Pos leftTop) {
        window_ = leftTop;
        hasWindow_ = true;
    }
    // Cells are filled again when next asked about (after the source changed).
    void Invalidate();
    // Records what the cell at p holds (p lies inside the area).
    virtual void FillCell(Pos p, CellInfo& cell) const = 0;
    // A mark set by the search, for views whose source keeps marks.
    virtual void MarkWritten(Pos /*p*/) {}

private:
    const CellInfo& Get(Pos p) const {
        if (p.x < origin_.x || p.y < origin_.y || p.x >= origin_.x + width_ || p.y >= origin_.y + height_)
            return kNoCell;
        CellInfo& c = cells_[size_t(p.y - origin_.y) * size_t(width_) + size_t(p.x - origin_.x)];
        if (!c.filled) {
            FillCell(p, c);
            c.filled = true;
        }
        return c;
    }

    static const CellInfo kNoCell;
    Pos origin_{0, 0};
    int width_ = 0, height_ = 0;
    mutable std::vector<CellInfo> cells_;
    Pos window_{0, 0};
    bool hasWindow_ = false;
};
