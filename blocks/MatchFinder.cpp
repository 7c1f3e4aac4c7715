#include "blocks/MatchFinder.h"

#include <array>

namespace {
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
}  // namespace

// Only a coloured block of the NORMAL layer seeds a group, so a colourless obstacle is never a match.
bool MatchFinder::IsSeed(Pos p, bool isFirstSetting) const {
    if (!PassesWindow(p, isFirstSetting) || !board_.IsPopAble(p)) return false;
    if (board_.IsBlockDropAbleMaybe(p)) return false;
    if (board_.IsMatchMark(p) || board_.IsCombine(p) || board_.BlockID(p) == EID::COLOR_BOMB) return false;
    if (!IsBlockColor(board_.BlockColor(p))) return false;
    return !board_.CanFall(p);
}

std::vector<MatchFinder::Group> MatchFinder::PopCheck(bool isFirstSetting) {
    std::vector<Group> found;
    const int count = board_.BlockCount();
    for (int i = 0; i < count; ++i) {
        const auto tile = board_.NormalBlockTile(i);
        if (!tile || !board_.HasTile(*tile) || !board_.HasNormalBlock(*tile) || !IsSeed(*tile, isFirstSetting))
            continue;
        Group group = Flood(*tile, isFirstSetting);
        if (group.size() >= 3 && NormalPopCheck(group, isFirstSetting)) found.push_back(std::move(group));
    }
    return found;
}

// Breadth-first over the four neighbours, members in the order they joined.
MatchFinder::Group MatchFinder::Flood(Pos seed, bool isFirstSetting) {
    const EColor color = board_.BlockColor(seed);
    Group group{seed};
    board_.SetMatchMark(seed);
    for (size_t at = 0; at < group.size(); ++at) {
        const Pos member = group[at];
        for (EDirection d : kDirections) {
            const Pos c = member + DirectionStep(d);
            if (!board_.HasTile(c) || !board_.IsPopAble(c) || !PassesWindow(c, isFirstSetting)) continue;
            if (!board_.HasNormalBlock(c) || board_.IsCombine(c)) continue;
            if (board_.IsBlockDropAbleMaybe(c)) break;  // a block still on its way ends this member's look
            if (board_.BlockID(c) == EID::COLOR_BOMB || board_.CanFall(c)) continue;
            if (board_.BlockColor(c) != color || board_.IsMatchMark(c)) continue;
            group.push_back(c);
            board_.SetMatchMark(c);
        }
    }
    return group;
}

bool MatchFinder::UsableRunTile(Pos p, bool isFirstSetting) const {
    return board_.HasTile(p) && board_.IsPopAble(p) && PassesWindow(p, isFirstSetting) && board_.HasNormalBlock(p);
}

MatchFinder::RunResult MatchFinder::RunFrom(Pos p, EDirection d, bool isFirstSetting) const {
    if (!board_.HasTile(p) || !PassesWindow(p, isFirstSetting) || !board_.IsPopAble(p) ||
        board_.IsTileDropAble(p))
        return RunResult::None;
    const Pos step = DirectionStep(d);
    Pos next = p + step;
    if (!UsableRunTile(next, isFirstSetting)) return RunResult::None;
    if (board_.IsBlockDropAbleMaybe(next)) return RunResult::Abort;
    if (board_.CanFall(next)) return RunResult::None;
    const EColor color = board_.BlockColor(p);
    int run = 1;
    while (UsableRunTile(next, isFirstSetting) && board_.BlockColor(next) == color) {
        if (board_.IsBlockDropAbleMaybe(next)) return RunResult::Abort;
        ++run;
        next += step;
    }
    return run >= 3 ? RunResult::Found : RunResult::None;
}

bool MatchFinder::NormalPopCheck(const Group& floodBlocks, bool isFirstSetting) const {
    for (EDirection d : kDirections) {
        for (Pos p : floodBlocks) {
            if (board_.HasNormalBlock(p) && board_.IsBlockDropAbleMaybe(p)) return false;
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
