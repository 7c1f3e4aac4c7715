#pragma once
// Reads the shape of one matched group and decides which special blocks are born, on which cell, and
// which blocks of the group are used up. Works on cell positions so drawn boards can test it.
#include <array>
#include <optional>
#include <vector>

#include "blocks/MatchBoard.h"

// One result entry over cell positions; BlockManager turns it into an ItemBlockList of blocks.
struct ShapeEntry {
    EItem eItem = EItem::NONE;
    std::optional<engine::Vector2Int> masterBlock;  // none for a plain group of three
    std::vector<engine::Vector2Int> removeBlocks;   // the blocks of the entry, the master included

    bool operator==(const ShapeEntry&) const = default;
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
