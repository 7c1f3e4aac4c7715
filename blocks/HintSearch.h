#pragma once
// The search for a swap that matches or combines on the on-screen window. The case tree looks at each
// block's neighbourhood and ranks what it finds; when it finds nothing, every swap of the window is tried
// against the real match rules, so a board that has a move is never taken for one without.
#include <optional>
#include <vector>

#include "blocks/HintInfo.h"

class BlockManager;
class GameBlock;
class GameTile;
class TileManager;

class HintSearch {
public:
    HintSearch(const BlockManager& blocks, const TileManager& board) : blocks_(blocks), board_(board) {}

    // The recommended swap, or nothing when no swap of the window matches or combines.
    std::optional<HintInfo> Find() const;
    // The neighbourhood case tree alone.
    std::optional<HintInfo> CaseTree() const;
    // The first swap of the window, in board order and direction order, that makes a match.
    std::optional<HintInfo> TrySwaps() const;

private:
    // The cell exists, pops, lies in the window and holds a NORMAL-layer block that is not about to fall.
    bool Usable(const GameTile* cell) const;
    void CombineCandidates(GameBlock* z, GameTile* p, std::optional<HintInfo>& held) const;
    std::optional<HintInfo> MatchCandidate(GameBlock* z, GameTile* p, EDirection d) const;
    int Score(const HintInfo& hint, bool first) const;

    const BlockManager& blocks_;
    const TileManager& board_;
};
