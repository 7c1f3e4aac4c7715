/*
 * Finds groups of three or more touching blocks of one colour that also hold a straight run of
 * three. PopCheck tries each of the board's blocks as a seed, grows a group from it with Flood and
 * keeps the group when NormalPopCheck finds a run; GroupAt does the same for one cell. Flood marks
 * its members on the board, and a marked cell neither seeds nor joins another group, so both entry
 * points depend on the marks already set.
 */
#include <algorithm>
#include <array>

#include "blocks/reference/ReferenceMatch.h"

namespace reference {

// Each step reads a cell's record once (MatchBoard::Cell) and tests its fields, rather than asking the board
// one question at a time.
namespace {
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
using CellInfo = MatchBoard::CellInfo;

bool CanFall(const CellInfo& c) { return c.dropAble && c.tileDropAble; }
}  // namespace

// Only a coloured block of the NORMAL layer seeds a group, so a colourless obstacle is never a match.
bool MatchFinder::IsSeed(Pos p, bool isFirstSetting) const {
    if (!PassesWindow(p, isFirstSetting)) return false;
    const CellInfo& c = board_.Cell(p);
    if (!c.popAble || c.dropAbleMaybe) return false;
    if (c.mark || c.combine || c.id == EID::COLOR_BOMB) return false;
    if (!IsBlockColor(c.color)) return false;
    return !CanFall(c);
}

std::vector<MatchFinder::Group> MatchFinder::PopCheck(bool isFirstSetting) {
    std::vector<Group> found;
    const int count = board_.BlockCount();
    for (int i = 0; i < count; ++i) {
        const auto tile = board_.NormalBlockTile(i);
        if (!tile || !board_.HasNormalBlock(*tile) || !IsSeed(*tile, isFirstSetting)) continue;
        Group group = Flood(*tile, isFirstSetting);
        // A rejected group keeps its marks too, so its other members do not seed the same group
        // again later in this loop.
        if (group.size() >= 3 && NormalPopCheck(group, isFirstSetting)) found.push_back(std::move(group));
    }
    return found;
}

// Breadth-first over the four neighbours, members in the order they joined.
MatchFinder::Group MatchFinder::Flood(Pos seed, bool isFirstSetting) {
    const EColor color = board_.Cell(seed).color;
    Group group;
    group.reserve(16);
    group.push_back(seed);
    board_.SetMatchMark(seed);
    // The group is its own queue: members appended below are visited by later turns of this loop.
    // It is walked by index, and the member is copied, because push_back may move the storage.
    for (size_t at = 0; at < group.size(); ++at) {
        const Pos member = group[at];
        for (EDirection d : kDirections) {
            const Pos p = member + DirectionStep(d);
            const CellInfo& c = board_.Cell(p);
            if (!c.tile || !c.popAble || !PassesWindow(p, isFirstSetting)) continue;
            if (!c.block || c.combine) continue;
            if (c.dropAbleMaybe) break;  // a block still on its way ends this member's look
            if (c.id == EID::COLOR_BOMB || CanFall(c)) continue;
            if (c.color != color || c.mark) continue;
            group.push_back(p);
            board_.SetMatchMark(p);
        }
    }
    return group;
}

bool MatchFinder::UsableRunTile(Pos p, bool isFirstSetting) const {
    const CellInfo& c = board_.Cell(p);
    return c.tile && c.popAble && c.block && PassesWindow(p, isFirstSetting);
}

MatchFinder::RunResult MatchFinder::RunFrom(Pos p, EDirection d, bool isFirstSetting) const {
    const CellInfo& start = board_.Cell(p);
    if (!start.tile || !PassesWindow(p, isFirstSetting) || !start.popAble || start.tileDropAble) return RunResult::None;
    const Pos step = DirectionStep(d);
    Pos next = p + step;
    if (!UsableRunTile(next, isFirstSetting)) return RunResult::None;
    const CellInfo& first = board_.Cell(next);
    // This is tested before the colour, so a neighbour of another colour that may still drop
    // aborts as well.
    if (first.dropAbleMaybe) return RunResult::Abort;
    if (CanFall(first)) return RunResult::None;
    const EColor color = start.color;
    // The start counts as one. With two more blocks of its colour ahead, run goes 1, 2, 3 and the
    // result is Found. The walk does not stop at three, so a fourth block of that colour that may
    // still drop turns the result into Abort.
    int run = 1;
    while (UsableRunTile(next, isFirstSetting) && board_.Cell(next).color == color) {
        if (board_.Cell(next).dropAbleMaybe) return RunResult::Abort;
        ++run;
        next += step;
    }
    return run >= 3 ? RunResult::Found : RunResult::None;
}

bool MatchFinder::NormalPopCheck(const Group& floodBlocks, bool isFirstSetting) const {
    // Direction is the outer loop and the first decisive answer wins: a run found upwards returns
    // true before an Abort to the right is ever met.
    for (EDirection d : kDirections) {
        for (Pos p : floodBlocks) {
            const CellInfo& c = board_.Cell(p);
            if (c.tile && c.block && c.dropAbleMaybe) return false;
            switch (RunFrom(p, d, isFirstSetting)) {
                case RunResult::Abort: return false;
                case RunResult::Found: return true;
                case RunResult::None: break;
            }
        }
    }
    return false;
}

std::optional<MatchFinder::Group> MatchFinder::GroupAt(Pos p) {
    if (!board_.HasTile(p) || !board_.HasNormalBlock(p) || !IsSeed(p, false)) return std::nullopt;
    Group group = Flood(p, false);
    if (group.size() < 3 || !NormalPopCheck(group, false)) return std::nullopt;
    return group;
}

}  // namespace reference
