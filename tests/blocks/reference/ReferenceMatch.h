#pragma once
// The match search and shape reading as they stood before the flat rewrite, kept word for word (in a
// namespace of their own) so a differential test can hold the fast versions to the same results.
#include <array>
#include <optional>
#include <vector>

#include "blocks/MatchBoard.h"
#include "blocks/ShapeRecognizer.h"

namespace reference {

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


class ShapeRecognizer {
public:
    using Pos = engine::Vector2Int;
    explicit ShapeRecognizer(const MatchBoard& board) : board_(board) {}

    // The accepted entries for one group (in group order, first block first), in acceptance order.
    std::vector<ShapeEntry> ItemCreateCheck(const std::vector<Pos>& group);

    // The group's longest run per direction (UP, LEFT, RIGHT, DOWN) seen by the last check: what the
    // group's first block carries.
    const std::array<int, 4>& DirectionMatchCounts() const { return runs_; }

private:
    bool Counts(Pos b) const;
    std::optional<Pos> Member(Pos b, EDirection d) const;
    std::vector<Pos> Arm(Pos b, EDirection d, int k) const;
    int Run(Pos b, EDirection d) const;
    Pos JailRule(Pos master) const;
    bool InGroup(Pos p) const;

    void CheckFour(std::vector<ShapeEntry>& out);
    void CheckBlock(Pos b, std::vector<ShapeEntry>& out);
    bool TryPlus(Pos b, std::vector<ShapeEntry>& out) const;
    bool TryL(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const;
    bool TryT(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const;
    bool TryLineOfFour(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const;
    void Candidate(EItem item, Pos master, std::vector<Pos> blocks, std::vector<ShapeEntry>& out) const;

    const MatchBoard& board_;
    const std::vector<Pos>* group_ = nullptr;
    std::array<int, 4> runs_{};
};

}  // namespace reference
