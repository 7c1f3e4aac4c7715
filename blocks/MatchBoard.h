#pragma once
// What match finding and shape recognition ask of the board, by cell position. The live board answers
// through BlockManager; tests and benchmarks answer from a board drawn as text.
#include <optional>

#include "core/Enums.h"
#include "platform/math/Vector.h"

class MatchBoard {
public:
    using Pos = engine::Vector2Int;
    virtual ~MatchBoard() = default;

    // Cells.
    virtual bool HasTile(Pos p) const = 0;
    virtual bool IsPreViewTile(Pos p) const = 0;  // inside the on-screen window
    virtual bool IsPopAble(Pos p) const = 0;
    // The cell lets its content fall on along its own drop direction.
    virtual bool IsTileDropAble(Pos p) const = 0;
    // The cell's top-layer block is a JAIL.
    virtual bool IsJailed(Pos p) const = 0;

    // The NORMAL-layer block of a cell; the block questions are only asked where there is one.
    virtual bool HasNormalBlock(Pos p) const = 0;
    virtual EColor BlockColor(Pos p) const = 0;
    virtual EID BlockID(Pos p) const = 0;
    virtual bool IsBlockDropAble(Pos p) const = 0;       // the block may fall
    virtual bool IsBlockDropAbleMaybe(Pos p) const = 0;  // the block will still move
    virtual bool IsCombine(Pos p) const = 0;
    virtual bool IsMatchMark(Pos p) const = 0;
    virtual void SetMatchMark(Pos p) = 0;

    // The registry's blocks in registration order: the cell of block i when it stands on one as that
    // cell's NORMAL-layer block, otherwise nothing (it can never seed a group).
    virtual int BlockCount() const = 0;
    virtual std::optional<Pos> NormalBlockTile(int index) const = 0;

    // The block may fall and its cell lets it.
    bool CanFall(Pos p) const { return IsBlockDropAble(p) && IsTileDropAble(p); }
};
