#include "blocks/MatchFinder.h"

// The search walks cell records by index (the view keeps a ring of no-cells around the area, so a step
// never leaves the array) and tests the flags the view worked out when it filled each cell.
namespace {
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
using CellInfo = MatchBoard::CellInfo;

}  // namespace

// A whole search reads one key a cell (see MatchBoard's keys): a member joins when its key is the
// group's, and a cell taken keeps its key with kKeyTaken added. Members are indices alone, positions
// worked out only for a group big enough to match; the marks go to the view's records and its source
// in one pass after the search (the source is read only for cells not yet filled, and the search fills
// every cell it may read before it starts).

// Breadth-first over the four neighbours, members in the order they joined. Whether a neighbour joins
// is worked out without a branch (its colour against the group's is a coin toss the processor cannot
// guess): it is written to the buffer either way and counted only when it joins.
size_t MatchFinder::FloodKeys(int seed, uint8_t* keys, std::array<int, 4> offsets, int* group) {
    const uint8_t colour = keys[seed];
    keys[seed] = uint8_t(colour | MatchBoard::kKeyTaken);
    group[0] = seed;
    size_t count = 1;
    for (size_t at = 0; at < count; ++at) {
        const int index = group[at];
        for (const int offset : offsets) {
            const int i = index + offset;
            const uint8_t key = keys[i];
            if (key == MatchBoard::kKeyStop) break;  // a block on its way ends the member's look
            const bool joins = key == colour;
            keys[i] = joins ? uint8_t(key | MatchBoard::kKeyTaken) : key;
            group[count] = i;
            count += joins;
        }
    }
    return count;
}

MatchFinder::MatchFinder(MatchBoard& board) : board_(board) {
    for (size_t k = 0; k < kDirections.size(); ++k) {
        offsets_[k] = board_.Offset(kDirections[k]);
        steps_[k] = DirectionStep(kDirections[k]);
    }
}

std::vector<MatchFinder::Group> MatchFinder::PopCheck(bool isFirstSetting) {
    const Window window = WindowOf(isFirstSetting);
    const bool keyed = board_.PrepareSearch(!isFirstSetting);
    board_.seeds_.clear();
    board_.AppendSeeds(board_.seeds_, !isFirstSetting);
    std::vector<Group> found;
    if (keyed) {
        SearchKeys(found);
        board_.HandBackMarks(!isFirstSetting);
    } else {
        SearchCells(window, found);
    }
    return found;
}

void MatchFinder::SearchKeys(std::vector<Group>& found) {
    auto& buffer = board_.groupCells_;
    if (buffer.size() < board_.cells_.size()) buffer.resize(board_.cells_.size());  // every cell joins once at most
    int* const group = buffer.data();
    uint8_t* const keys = board_.keys_.data();
    const std::array<int, 4> offsets = offsets_;  // a local copy: the key bytes written could alias a field
    for (const Pos p : board_.seeds_) {
        if (!board_.Inside(p)) continue;
        const int i = board_.Index(p);
        uint8_t* const k = keys + i;
        const uint8_t key = *k;
        const bool seed = IsBlockColor(EColor(key));
        const bool joined = (k[offsets[0]] == key) | (k[offsets[1]] == key) | (k[offsets[2]] == key) |
                            (k[offsets[3]] == key);
        // Most seeds of a settled board are single blocks: no neighbour that could join, no flood.
        *k = seed & !joined ? uint8_t(key | MatchBoard::kKeyTaken) : key;
        if (!(seed & joined)) continue;
        const size_t count = FloodKeys(i, keys, offsets, group);
        if (count < 3 || !RunsThroughKeys(group, count)) continue;
        if (found.empty()) found.reserve(4);  // a move seldom makes more groups than that
        Group& out = found.emplace_back();
        out.reserve(count);
        for (size_t n = 0; n < count; ++n) out.push_back(board_.PosOf(group[n]));
    }
}

// RunFrom and RunsThrough over the search's run records: a cell outside the search has none, so every
// test of the window is a test of its record.
MatchFinder::RunResult MatchFinder::RunFromKeys(int at, int step) const {
    const uint16_t* const runs = board_.runs_.data();
    const auto flags = [](unsigned run) { return run >> 8; };
    const auto colour = [](unsigned run) { return run & 0xFF; };
    const unsigned start = runs[at];
    if (!(flags(start) & MatchBoard::kRunStart)) return RunResult::None;
    int i = at + step;
    unsigned c = runs[i];
    if (!(flags(c) & MatchBoard::kUsable)) return RunResult::None;
    if (flags(c) & MatchBoard::kMaybe) return RunResult::Abort;
    if (flags(c) & MatchBoard::kCanFall) return RunResult::None;
    int run = 1;
    while (colour(c) == colour(start)) {
        if (flags(c) & MatchBoard::kMaybe) return RunResult::Abort;
        ++run;
        i += step;
        c = runs[i];
        if (!(flags(c) & MatchBoard::kUsable)) break;
    }
    return run >= 3 ? RunResult::Found : RunResult::None;
}

bool MatchFinder::RunsThroughKeys(const int* group, size_t count) const {
    for (const int step : offsets_) {
        for (size_t n = 0; n < count; ++n) {
            if (board_.runs_[size_t(group[n])] >> 8 & MatchBoard::kMaybe) return false;
            switch (RunFromKeys(group[n], step)) {
                case RunResult::Abort: return false;
                case RunResult::Found: return true;
                case RunResult::None: break;
            }
        }
    }
    return false;
}

std::optional<MatchBoard::Member> MatchFinder::Seed(Pos p, Window window) const {
    if (!board_.Inside(p) || !window.Holds(p)) return std::nullopt;
    const Member seed{p, board_.Index(p)};
    const CellInfo& c = board_.At(seed.index, p);
    if (!(c.flags & MatchBoard::kSeed) || c.mark) return std::nullopt;
    return seed;
}

void MatchFinder::SearchCells(Window window, std::vector<Group>& found) {
    for (const Pos p : board_.seeds_) {
        const auto seed = Seed(p, window);
        if (!seed) continue;
        const auto group = Flood(*seed, window);
        if (group.size() >= 3 && RunsThrough(group, window)) found.push_back(Positions(group));
    }
}

// The same walk as FloodKeys over the cell records, filling a cell when first met, marking members as
// they join and handing the marks to the source after the flood.
std::span<const MatchBoard::Member> MatchFinder::Flood(Member seed, Window window) {
    auto& buffer = board_.members_;
    if (buffer.size() < board_.cells_.size()) buffer.resize(board_.cells_.size());
    Member* group = buffer.data();
    CellInfo* cells = board_.cells_.data();
    CellInfo& first = cells[seed.index];
    const EColor colour = first.color;
    first.mark = true;  // a seed is a block cell
    group[0] = seed;
    size_t count = 1;
    for (size_t at = 0; at < count; ++at) {
        const Pos pos = group[at].pos;
        const int index = group[at].index;
        for (size_t k = 0; k < kDirections.size(); ++k) {
            const Pos p = pos + steps_[k];
            const bool held = window.Holds(p);
            const int i = index + offsets_[k];
            CellInfo& c = cells[i];
            if (held && !c.filled) board_.Fill(c, p);
            if (held && c.join == MatchBoard::kJoinStop) break;
            const bool joins = held & (c.join == MatchBoard::kJoinColour) & (c.color == colour) & !c.mark;
            c.mark |= joins;
            group[count] = {p, i};
            count += joins;
        }
    }
    const std::span<const Member> members(group, count);
    for (const Member& m : members) board_.MarkWritten(m.pos);
    return members;
}

MatchFinder::RunResult MatchFinder::RunFrom(Member m, size_t k, Window window) const {
    const CellInfo& start = board_.At(m.index, m.pos);
    if (!(start.flags & MatchBoard::kRunStart) || !window.Holds(m.pos)) return RunResult::None;
    const Pos step = steps_[k];
    Pos p = m.pos + step;
    int i = m.index + offsets_[k];
    if (!window.Holds(p)) return RunResult::None;
    const CellInfo* c = &board_.At(i, p);
    if (!(c->flags & MatchBoard::kUsable)) return RunResult::None;
    if (c->dropAbleMaybe) return RunResult::Abort;
    if (c->flags & MatchBoard::kCanFall) return RunResult::None;
    // The run goes on to its end even once it is long enough: a block on its way anywhere in it fails
    // the test.
    int run = 1;
    while (c->color == start.color) {
        if (c->dropAbleMaybe) return RunResult::Abort;
        ++run;
        p += step;
        i += offsets_[k];
        if (!window.Holds(p)) break;
        c = &board_.At(i, p);
        if (!(c->flags & MatchBoard::kUsable)) break;
    }
    return run >= 3 ? RunResult::Found : RunResult::None;
}

bool MatchFinder::RunsThrough(std::span<const Member> members, Window window) const {
    for (size_t k = 0; k < kDirections.size(); ++k) {
        for (const Member& m : members) {
            if (m.index < 0) continue;  // off the board: no block, no run
            if (board_.At(m.index, m.pos).flags & MatchBoard::kMaybe) return false;
            switch (RunFrom(m, k, window)) {
                case RunResult::Abort: return false;
                case RunResult::Found: return true;
                case RunResult::None: break;
            }
        }
    }
    return false;
}

bool MatchFinder::NormalPopCheck(const Group& floodBlocks, bool isFirstSetting) const {
    auto& members = board_.members_;
    members.clear();
    for (const Pos p : floodBlocks) members.push_back({p, board_.Inside(p) ? board_.Index(p) : -1});
    return RunsThrough(members, WindowOf(isFirstSetting));
}

MatchFinder::Group MatchFinder::Positions(std::span<const Member> members) {
    Group out;
    out.reserve(members.size());
    for (const Member& m : members) out.push_back(m.pos);
    return out;
}

std::optional<MatchFinder::Group> MatchFinder::GroupAt(Pos p) {
    const Window window = WindowOf(false);
    const auto seed = Seed(p, window);
    if (!seed) return std::nullopt;
    const auto group = Flood(*seed, window);
    if (group.size() < 3 || !RunsThrough(group, window)) return std::nullopt;
    return Positions(group);
}
