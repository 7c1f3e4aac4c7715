#pragma once
// Finds the matched groups on the board: same-coloured blocks joined through their four neighbours
// that hold a straight line of three or more. Works on cell positions so drawn boards can test it.
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "blocks/MatchBoard.h"

class MatchFinder {
public:
    using Pos = engine::Vector2Int;
    using Group = std::vector<Pos>;

    explicit MatchFinder(MatchBoard& board);

    // Every group found by one search, in the order their seeds come in the registry. Groups too small or
    // without a line stay marked, so no later seed of the same search takes their blocks again. With
    // isFirstSetting the whole board takes part, otherwise only the on-screen window.
    std::vector<Group> PopCheck(bool isFirstSetting);

    // The straight-run test of one group.
    bool NormalPopCheck(const Group& floodBlocks, bool isFirstSetting) const;

    // The group of the on-screen window that p would seed and pop, or nothing.
    std::optional<Group> GroupAt(Pos p);

private:
    using Member = MatchBoard::Member;
    // The cells a search may use, copied out of the view so the walks keep it in registers.
    struct Window {
        Pos leftTop;
        bool all;  // the whole board, at build time
        bool shown;
        bool Holds(Pos p) const { return all | (shown & MatchBoard::InScreen(leftTop, p)); }
    };
    Window WindowOf(bool isFirstSetting) const { return {board_.window_, isFirstSetting, board_.hasWindow_}; }
    // A whole search over the keys and run records the view works out first; the marks are the
    // caller's to hand back.
    void SearchKeys(std::vector<Group>& found);
    // The group the seed floods over the keys, by index into group; returns its size.
    static size_t FloodKeys(int seed, uint8_t* keys, std::array<int, 4> offsets, int* group);
    // A search over the cell records, for colours that have no key.
    void SearchCells(Window window, std::vector<Group>& found);
    // Whether p may seed a group: its cell, its index when it may.
    std::optional<Member> Seed(Pos p, Window window) const;
    // The group the seed floods over the cell records, in the board's member buffer; every member is
    // marked.
    std::span<const Member> Flood(Member seed, Window window);
    bool RunsThrough(std::span<const Member> members, Window window) const;
    // Whether a run of three starts at member m in direction k; nothing when the test must fail at once.
    enum class RunResult { None, Found, Abort };
    RunResult RunFrom(Member m, size_t k, Window window) const;
    RunResult RunFromKeys(int at, int step) const;
    bool RunsThroughKeys(const int* group, size_t count) const;
    static Group Positions(std::span<const Member> members);

    MatchBoard& board_;
    std::array<int, 4> offsets_{};  // the index steps of kDirections
    std::array<Pos, 4> steps_{};
};
