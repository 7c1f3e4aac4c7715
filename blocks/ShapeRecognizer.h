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
    using Candidate = MatchBoard::ShapeCandidate;
    // Blocks of an entry being put together.
    struct Blocks {
        std::array<Pos, 5> at{};
        int count = 0;
        void Add(Pos p) { at[size_t(count++)] = p; }
    };

    // Works out the links of the group's cells (see MatchBoard::shapeLinks_).
    void Link();
    // The links of a group cell: read back for one on the board, worked out for one off it.
    uint8_t Links(Pos b) const;
    bool Counts(Pos b) const;
    bool Reaches(Pos b, size_t k) const { return Links(b) >> k & 1u; }
    // Appends up to limit members on from b in direction k; returns how many there were.
    int Arm(Pos b, size_t k, int limit, Blocks* to) const;
    int Run(Pos b, size_t k) const;
    Pos JailRule(Pos master) const;

    void CheckFour();
    void CheckBlock(Pos b);
    bool TryPlus(Pos b);
    bool TryL(Pos b, size_t longest);
    bool TryT(Pos b, size_t longest);
    bool TryLineOfFour(Pos b, size_t longest);
    void Add(EItem item, std::optional<Pos> master, const Blocks& blocks);
    std::vector<ShapeEntry> Choose() const;

    const MatchBoard& board_;
    const std::vector<Pos>* group_ = nullptr;
    std::array<int, 4> runs_{};
};
