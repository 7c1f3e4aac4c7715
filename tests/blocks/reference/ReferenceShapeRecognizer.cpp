/*
 * Turns one match group into the shapes it clears and the special items those shapes create.
 * ItemCreateCheck takes a group of three whole, gives a group of four to CheckFour and hands each
 * block of other groups to CheckBlock; the candidates they collect overlap freely until Choose
 * picks among them. The helpers read the group through group_, which is set only while
 * ItemCreateCheck runs, and runs_ keeps the longest run per direction over the blocks looked at so
 * far.
 */
#include <algorithm>
#include <array>

#include "blocks/reference/ReferenceMatch.h"

namespace reference {

namespace {

using Pos = engine::Vector2Int;
// The order settles ties: the callers replace their best run only by a longer one, so of equal
// runs UP wins over LEFT, then RIGHT, then DOWN.
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
// The order in which candidate kinds are accepted.
constexpr std::array<EItem, 7> kAcceptOrder{EItem::COLOR_BOMB,      EItem::RHOMBUS_BOMB, EItem::X_BOMB,
                                            EItem::VERTICAL_BOMB,   EItem::HORIZONTAL_BOMB, EItem::FISH,
                                            EItem::NONE};

bool IsVertical(EDirection d) { return d == EDirection::UP || d == EDirection::DOWN; }

// A vertical line makes a bomb that clears a row, a horizontal one a bomb that clears a column.
EItem LineBomb(EDirection d) { return IsVertical(d) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB; }

void Append(std::vector<Pos>& to, const std::vector<Pos>& more) { to.insert(to.end(), more.begin(), more.end()); }

// Accepts candidates kind by kind, each only when it shares no block with one accepted before.
std::vector<ShapeEntry> Choose(const std::vector<ShapeEntry>& candidates) {
    std::vector<ShapeEntry> accepted;
    std::vector<Pos> used;
    // Within one kind the earlier candidate wins. In a line of six both ends offer a COLOR_BOMB of
    // five blocks; the one found first is accepted, and the other shares four blocks with it and
    // is dropped.
    for (EItem kind : kAcceptOrder) {
        for (const ShapeEntry& c : candidates) {
            if (c.eItem != kind) continue;
            const bool clash = std::any_of(c.removeBlocks.begin(), c.removeBlocks.end(), [&](Pos p) {
                return std::find(used.begin(), used.end(), p) != used.end();
            });
            if (clash) continue;
            Append(used, c.removeBlocks);
            accepted.push_back(c);
        }
    }
    return accepted;
}

}  // namespace

bool ShapeRecognizer::InGroup(Pos p) const { return std::find(group_->begin(), group_->end(), p) != group_->end(); }

bool ShapeRecognizer::Counts(Pos b) const {
    return board_.HasTile(b) && board_.IsPreViewTile(b) && board_.IsPopAble(b) && board_.HasNormalBlock(b) &&
           !board_.CanFall(b);
}

// The neighbour has to be in the group, match b's colour and be unable to fall. group_ must be
// set, since InGroup dereferences it.
std::optional<Pos> ShapeRecognizer::Member(Pos b, EDirection d) const {
    const Pos c = b + DirectionStep(d);
    if (!board_.HasTile(c) || !board_.IsPreViewTile(c) || !board_.IsPopAble(c) || !board_.HasNormalBlock(c))
        return std::nullopt;
    if (!InGroup(c) || board_.BlockColor(c) != board_.BlockColor(b) || board_.CanFall(c)) return std::nullopt;
    return c;
}

// Collects up to k blocks beyond b, nearest first, and stops at the first gap. b itself is not
// included, so callers add it.
std::vector<Pos> ShapeRecognizer::Arm(Pos b, EDirection d, int k) const {
    std::vector<Pos> arm;
    Pos at = b;
    while (int(arm.size()) < k) {
        auto next = Member(at, d);
        if (!next) break;
        arm.push_back(*next);
        at = *next;
    }
    return arm;
}

int ShapeRecognizer::Run(Pos b, EDirection d) const {
    // A group never holds more blocks than the board has cells, so its size bounds every walk.
    const int n = int(Arm(b, d, int(group_->size())).size());
    // A run includes b, but a block with no neighbour in that direction gives 0, so the result is
    // never 1.
    return n > 0 ? n + 1 : 0;
}

// A special is never born inside a jail: it moves to the first free plain (or chameleon) block.
Pos ShapeRecognizer::JailRule(Pos master) const {
    if (!board_.IsJailed(master)) return master;
    // The search covers the whole group in its order, so the master may be a block outside the
    // candidate's own removeBlocks. When no free block of the two kinds exists, the jailed master
    // is returned unchanged.
    for (Pos p : *group_) {
        if (!board_.HasNormalBlock(p)) continue;
        const EID id = board_.BlockID(p);
        if ((id == EID::NORMAL || id == EID::CHAMELEON) && !board_.IsJailed(p)) return p;
    }
    return master;
}

void ShapeRecognizer::Candidate(EItem item, Pos master, std::vector<Pos> blocks,
                                std::vector<ShapeEntry>& out) const {
    out.push_back(ShapeEntry{item, JailRule(master), std::move(blocks)});
}

std::vector<ShapeEntry> ShapeRecognizer::ItemCreateCheck(const std::vector<Pos>& group) {
    group_ = &group;
    runs_ = {};
    std::vector<ShapeEntry> candidates;
    if (group.size() == 3) {
        // Three blocks create no special, so there is no master and JailRule is not asked.
        candidates.push_back(ShapeEntry{EItem::NONE, std::nullopt, group});
    } else if (group.size() == 4) {
        CheckFour(candidates);
    } else {
        for (Pos b : group) CheckBlock(b, candidates);
    }
    // The pointer refers to the caller's vector and must not outlive the call. Choose works on the
    // candidates alone and does not need it.
    group_ = nullptr;
    return Choose(candidates);
}

// A group of four is a line of four or a line of three with one block beside it.
void ShapeRecognizer::CheckFour(std::vector<ShapeEntry>& out) {
    int best = 0;
    Pos bestBlock;
    EDirection bestDirection = EDirection::UP;
    for (Pos b : *group_) {
        if (!Counts(b)) continue;
        for (size_t i = 0; i < kDirections.size(); ++i) {
            const int r = Run(b, kDirections[i]);
            runs_[i] = std::max(runs_[i], r);
            if (r > best && r >= 2) {
                best = r;
                bestBlock = b;
                bestDirection = kDirections[i];
            }
        }
        // Four is the most a group of four can give, so the search ends there. A square of four
        // blocks has runs of two at best and yields no candidate.
        if (best == 4) break;
    }
    if (best == 4) {
        // bestBlock is an end of the line, so the master is the second block from that end: for a
        // line A B C D found from A it is B. A run of four guarantees that Member has a value.
        Candidate(LineBomb(bestDirection), *Member(bestBlock, bestDirection), *group_, out);
    } else if (best == 3) {
        // Only the line of three is cleared; the block beside it stays out of the candidate.
        std::vector<Pos> blocks{bestBlock};
        Append(blocks, Arm(bestBlock, bestDirection, 2));
        Candidate(EItem::NONE, bestBlock, std::move(blocks), out);
    }
}

void ShapeRecognizer::CheckBlock(Pos b, std::vector<ShapeEntry>& out) {
    if (!Counts(b)) return;
    int longest = 0;
    EDirection longestDirection = EDirection::UP;
    for (size_t i = 0; i < kDirections.size(); ++i) {
        const int r = Run(b, kDirections[i]);
        runs_[i] = std::max(runs_[i], r);
        if (r > longest) {
            longest = r;
            longestDirection = kDirections[i];
        }
    }
    // b has to be at an end of the five. From a block further in, the run is shorter and falls
    // through to the cases below.
    if (longest >= 5) {
        std::vector<Pos> blocks{b};
        Append(blocks, Arm(b, longestDirection, 4));
        if (blocks.size() == 5) Candidate(EItem::COLOR_BOMB, b, std::move(blocks), out);
        return;
    }
    // The centre of a plus with arms of one block has a run of two in each direction, so a plus is
    // the one shape still possible here.
    if (longest <= 2) {
        TryPlus(b, out);
        return;
    }
    // The order is a priority: the first shape that fits ends the chain, so a block that makes an
    // L is not also offered as a line of four.
    if (TryL(b, longestDirection, out) || TryPlus(b, out) || TryT(b, longestDirection, out) ||
        TryLineOfFour(b, longestDirection, out))
        return;
    std::vector<Pos> blocks{b};
    Append(blocks, Arm(b, longestDirection, 2));
    if (blocks.size() == 3) Candidate(EItem::NONE, b, std::move(blocks), out);
}

// b with all four neighbours in the group.
bool ShapeRecognizer::TryPlus(Pos b, std::vector<ShapeEntry>& out) const {
    std::vector<Pos> blocks{b};
    for (EDirection d : kDirections) {
        const Pos c = b + DirectionStep(d);
        if (!board_.HasTile(c) || !board_.IsPopAble(c)) break;
        if (!board_.IsPreViewTile(c)) continue;  // passed over, adds nothing
        auto m = Member(b, d);
        if (!m) break;
        blocks.push_back(*m);
    }
    // Five means b and all four neighbours, so a neighbour that was passed over also makes the
    // plus fail.
    if (blocks.size() != 5) return false;
    Candidate(EItem::RHOMBUS_BOMB, b, std::move(blocks), out);
    return true;
}

// Two lines of three that share b as their corner; every other direction is tried.
bool ShapeRecognizer::TryL(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const {
    bool made = false;
    for (EDirection d2 : kDirections) {
        if (d2 == longest || !Member(b, d2)) continue;
        std::vector<Pos> blocks{b};
        Append(blocks, Arm(b, d2, 2));
        Append(blocks, Arm(b, longest, 2));
        // Five is b plus two full arms of two. The direction opposite to longest is tried too, so
        // the middle of a straight five also lands here; the COLOR_BOMB offered from the line's
        // end covers the same blocks and is accepted first.
        if (blocks.size() != 5) continue;
        Candidate(EItem::RHOMBUS_BOMB, b, std::move(blocks), out);
        made = true;
    }
    return made;
}

// A line of three from b with one block on each side of b across it.
bool ShapeRecognizer::TryT(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const {
    std::vector<Pos> blocks{b};
    Append(blocks, Arm(b, longest, 2));
    const std::array<EDirection, 2> sides = IsVertical(longest)
                                                ? std::array{EDirection::LEFT, EDirection::RIGHT}
                                                : std::array{EDirection::UP, EDirection::DOWN};
    for (EDirection side : sides)
        if (auto m = Member(b, side)) blocks.push_back(*m);
    // b, two blocks along the line and one on each side make 1 + 2 + 1 + 1 = 5; if either side is
    // missing there is no T.
    if (blocks.size() != 5) return false;
    Candidate(EItem::X_BOMB, b, std::move(blocks), out);
    return true;
}

bool ShapeRecognizer::TryLineOfFour(Pos b, EDirection longest, std::vector<ShapeEntry>& out) const {
    bool made = false;
    for (size_t i = 0; i < kDirections.size(); ++i) {
        // runs_ may hold a run measured from an earlier block, so it only rules directions out;
        // b's own arm is measured again below and has to bring the count to four.
        if (runs_[i] < 4) continue;
        std::vector<Pos> blocks{b};
        Append(blocks, Arm(b, kDirections[i], 3));
        if (blocks.size() != 4) continue;
        // CheckBlock comes here only when the run along longest is at least three, so this
        // neighbour exists.
        Candidate(LineBomb(kDirections[i]), *Member(b, longest), std::move(blocks), out);
        made = true;
    }
    return made;
}

}  // namespace reference
