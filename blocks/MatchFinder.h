#pragma once
// Finds the matched groups on the board: same-coloured blocks joined through their four neighbours
// that hold a straight line of three or more. Works on cell positions so drawn boards can test it.
#include <optional>
#include <vector>

#include "blocks/MatchBoard.h"

class MatchFinder {
public:
    using Pos = engine::Vector2Int;
    using Group = std::vector<Pos>;

    explicit MatchFinder(MatchBoard& board) : board_(board) {}

    // Every group found by one search, in the order their seeds come in the registry. Groups too small or
    // without a line stay marked, so no later seed of the same search takes their blocks again. With
    // isFirstSetting the whole board takes part, otherwise only the on-screen window.
    std::vector<Group> PopCheck(bool isFirstSetting);

    // The straight-run test of one group.
    bool NormalPopCheck(const Group& floodBlocks, bool isFirstSetting) const;

    // The group of the on-screen window that p would seed and pop, or nothing.
    std::optional<Group> GroupAt(Pos p);

private:
    bool PassesWindow(Pos p, bool isFirstSetting) const { return isFirstSetting || board_.IsPreViewTile(p); }
    bool IsSeed(Pos p, bool isFirstSetting) const;
    Group Flood(Pos seed, bool isFirstSetting);
    // Whether a run of three starts at member p in direction d; nothing when the test must fail at once.
    enum class RunResult { None, Found, Abort };
    RunResult RunFrom(Pos p, EDirection d, bool isFirstSetting) const;
    bool UsableRunTile(Pos p, bool isFirstSetting) const;

    MatchBoard& board_;
};
