#include "blocks/MatchFinder.h"

// The search walks cell records by index (the view keeps a ring of no-cells around the area, so a step
// never leaves the array) and tests the flags the view worked out when it filled each cell.
namespace {
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
using CellInfo = MatchBoard::CellInfo;

}  // namespace

// A whole search: seeds and neighbours are one byte each, and a member joins when its key is the group's.
// A cell taken by a group keeps its key with the top bit set, and the marks go to the view's records and
// its source in one pass after the search (the source is read only for cells not yet filled, and the
// search fills every cell it may read before it starts).
class MatchFinder::KeyedLook {
public:
    KeyedLook(MatchBoard& board, const std::array<int, 4>& offsets)
        : board_(board), keys_(board.keys_.data()), offsets_(offsets) {}
    // The seed when it floods a group. Most seeds of a settled board are single blocks: with no
    // neighbour that could join they are taken on the spot, without a branch.
    std::optional<Member> Flooding(Pos p) {
        if (!board_.Inside(p)) return std::nullopt;
        const int i = board_.Index(p);
        uint8_t* k = keys_ + i;
        const uint8_t key = *k;
        const bool seed = IsBlockColor(EColor(key));
        const bool alone = !((k[offsets_[0]] == key) | (k[offsets_[1]] == key) | (k[offsets_[2]] == key) |
                             (k[offsets_[3]] == key));
        *k = uint8_t(key | (seed & alone) << 7);
        if (!seed || alone) return std::nullopt;
        return Member{p, i};
    }
    void Begin(Member seed) {
        colour_ = keys_[seed.index];
        keys_[seed.index] |= MatchBoard::kKeyTaken;
    }
    // Whether the neighbour joins is worked out without a branch: its colour against the group's is a
    // coin toss the processor cannot guess.
    Reach Meet(int i, Pos) {
        const uint8_t key = keys_[i];
        if (key == MatchBoard::kKeyStop) return Reach::Stops;
        const bool joins = key == colour_;
        keys_[i] = uint8_t(key | joins << 7);
        return Reach(int(joins));
    }
    void Finish(std::span<const Member>) const {}

private:
    MatchBoard& board_;
    uint8_t* keys_;
    std::array<int, 4> offsets_;
    uint8_t colour_ = MatchBoard::kKeyNone;
};

// A single group: cells filled when first met, marks set on the records as members join and handed to
// the source after the flood.
class MatchFinder::CellLook {
public:
    CellLook(MatchBoard& board, Window window) : board_(board), window_(window) {}
    std::optional<Member> Flooding(Pos p) const {
        if (!board_.Inside(p) || !window_.Holds(p)) return std::nullopt;
        const Member seed{p, board_.Index(p)};
        const CellInfo& c = board_.At(seed.index, p);
        if (!(c.flags & MatchBoard::kSeed) || c.mark) return std::nullopt;
        return seed;
    }
    void Begin(Member seed) {
        CellInfo& c = board_.cells_[size_t(seed.index)];
        colour_ = c.color;
        c.mark = true;  // a seed is a block cell
    }
    Reach Meet(int i, Pos p) {
        const bool held = window_.Holds(p);
        CellInfo& c = board_.cells_[size_t(i)];
        if (held && !c.filled) board_.Fill(c, p);
        if (held && c.join == MatchBoard::kJoinStop) return Reach::Stops;
        const bool joins = held & (c.join == MatchBoard::kJoinColour) & (c.color == colour_) & !c.mark;
        c.mark |= joins;
        return Reach(int(joins));
    }
    void Finish(std::span<const Member> members) const {
        for (const Member& m : members) board_.MarkWritten(m.pos);
    }

private:
    MatchBoard& board_;
    Window window_;
    EColor colour_ = EColor::NONE;
};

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
        Search(KeyedLook(board_, offsets_), window, found);
        board_.HandBackMarks(!isFirstSetting);
    } else {
        Search(CellLook(board_, window), window, found);
    }
    return found;
}

template <class Look>
void MatchFinder::Search(Look look, Window window, std::vector<Group>& found) {
    for (const Pos p : board_.seeds_) {
        const auto seed = look.Flooding(p);
        if (!seed) continue;
        const auto group = Flood(*seed, look);
        if (group.size() >= 3 && RunsThrough(group, window)) found.push_back(Positions(group));
    }
}

// Breadth-first over the four neighbours, members in the order they joined. A neighbour is written to
// the buffer either way and counted only when it joins.
template <class Look>
std::span<const MatchBoard::Member> MatchFinder::Flood(Member seed, Look look) {
    auto& buffer = board_.members_;
    if (buffer.size() < board_.cells_.size()) buffer.resize(board_.cells_.size());  // every cell joins once at most
    Member* group = buffer.data();
    // Local copies: the key bytes written on the way could alias anything reached through a pointer.
    const std::array<int, 4> offsets = offsets_;
    const std::array<Pos, 4> steps = steps_;
    look.Begin(seed);
    group[0] = seed;
    size_t count = 1;
    for (size_t at = 0; at < count; ++at) {
        const Pos pos = group[at].pos;
        const int index = group[at].index;
        for (size_t k = 0; k < kDirections.size(); ++k) {
            const Pos p = pos + steps[k];
            const int i = index + offsets[k];
            const Reach reach = look.Meet(i, p);
            if (reach == Reach::Stops) break;  // a block on its way ends the member's look
            group[count].pos = p;
            group[count].index = i;
            count += reach == Reach::Joins;
        }
    }
    const std::span<const Member> members(group, count);
    look.Finish(members);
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
    const CellLook look(board_, window);
    const auto seed = look.Flooding(p);
    if (!seed) return std::nullopt;
    const auto group = Flood(*seed, look);
    if (group.size() < 3 || !RunsThrough(group, window)) return std::nullopt;
    return Positions(group);
}
