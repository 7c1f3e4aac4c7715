#include "blocks/ShapeRecognizer.h"

#include <algorithm>

// Group membership is a stamp per cell in the view (set once per check) rather than a search of the
// group, and candidates keep their few blocks in place, so a check allocates only its result.
namespace {

using Pos = engine::Vector2Int;
using CellInfo = MatchBoard::CellInfo;
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
// The order in which candidate kinds are accepted.
constexpr std::array<EItem, 7> kAcceptOrder{EItem::COLOR_BOMB,      EItem::RHOMBUS_BOMB, EItem::X_BOMB,
                                            EItem::VERTICAL_BOMB,   EItem::HORIZONTAL_BOMB, EItem::FISH,
                                            EItem::NONE};

bool IsVertical(size_t k) { return kDirections[k] == EDirection::UP || kDirections[k] == EDirection::DOWN; }

// A vertical line makes a bomb that clears a row, a horizontal one a bomb that clears a column.
EItem LineBomb(size_t k) { return IsVertical(k) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB; }

size_t Index(EDirection d) { return size_t(std::find(kDirections.begin(), kDirections.end(), d) - kDirections.begin()); }

}  // namespace

bool ShapeRecognizer::InGroup(Pos p) const {
    return board_.Inside(p) && board_.stamps_[size_t(board_.Index(p))] == board_.stamp_;
}

bool ShapeRecognizer::Counts(Pos b) const {
    return (board_.Get(b).flags & MatchBoard::kCounts) && board_.IsPreViewTile(b);
}

std::optional<Pos> ShapeRecognizer::Member(Pos b, size_t k) const {
    const Pos c = b + DirectionStep(kDirections[k]);
    const CellInfo& cell = board_.Get(c);
    if (!(cell.flags & MatchBoard::kCounts) || !board_.IsPreViewTile(c) || !InGroup(c)) return std::nullopt;
    if (cell.color != board_.Get(b).color) return std::nullopt;
    return c;
}

int ShapeRecognizer::Arm(Pos b, size_t k, int limit, Blocks* to) const {
    int n = 0;
    for (Pos at = b; n < limit; ++n) {
        const auto next = Member(at, k);
        if (!next) break;
        if (to) to->Add(*next);
        at = *next;
    }
    return n;
}

int ShapeRecognizer::Run(Pos b, size_t k) const {
    // A group never holds more blocks than the board has cells, so its size bounds every walk.
    const int n = Arm(b, k, int(group_->size()), nullptr);
    return n > 0 ? n + 1 : 0;
}

// A special is never born inside a jail: it moves to the first free plain (or chameleon) block.
Pos ShapeRecognizer::JailRule(Pos master) const {
    if (!board_.IsJailed(master)) return master;
    for (Pos p : *group_) {
        const CellInfo& c = board_.Get(p);
        if (!(c.flags & MatchBoard::kBlockCell)) continue;
        if ((c.id == EID::NORMAL || c.id == EID::CHAMELEON) && !c.jailed) return p;
    }
    return master;
}

void ShapeRecognizer::Add(EItem item, std::optional<Pos> master, const Blocks& blocks) {
    Candidate c;
    c.item = item;
    if (master) c.master = JailRule(*master);
    c.blocks = blocks.at;
    c.count = blocks.count;
    candidates_.push_back(c);
}

std::vector<ShapeEntry> ShapeRecognizer::ItemCreateCheck(const std::vector<Pos>& group) {
    group_ = &group;
    runs_ = {};
    candidates_.clear();
    if (++board_.stamp_ == 0) {  // the stamps went round: start them again
        std::fill(board_.stamps_.begin(), board_.stamps_.end(), 0);
        board_.stamp_ = 1;
    }
    for (Pos p : group)
        if (board_.Inside(p)) board_.stamps_[size_t(board_.Index(p))] = board_.stamp_;
    if (group.size() == 3) {
        Blocks all;
        for (Pos p : group) all.Add(p);
        Add(EItem::NONE, std::nullopt, all);
    } else if (group.size() == 4) {
        CheckFour();
    } else {
        for (Pos b : group) CheckBlock(b);
    }
    group_ = nullptr;
    return Choose();
}

// Accepts candidates kind by kind, each only when it shares no block with one accepted before.
std::vector<ShapeEntry> ShapeRecognizer::Choose() const {
    std::vector<ShapeEntry> accepted;
    used_.clear();
    for (EItem kind : kAcceptOrder) {
        for (const Candidate& c : candidates_) {
            if (c.item != kind) continue;
            const auto first = c.blocks.begin(), last = first + c.count;
            const bool clash =
                std::any_of(first, last, [&](Pos p) { return std::find(used_.begin(), used_.end(), p) != used_.end(); });
            if (clash) continue;
            used_.insert(used_.end(), first, last);
            accepted.push_back(ShapeEntry{c.item, c.master, std::vector<Pos>(first, last)});
        }
    }
    return accepted;
}

// A group of four is a line of four or a line of three with one block beside it.
void ShapeRecognizer::CheckFour() {
    int best = 0;
    Pos bestBlock;
    size_t bestDirection = 0;
    for (Pos b : *group_) {
        if (!Counts(b)) continue;
        for (size_t k = 0; k < kDirections.size(); ++k) {
            const int r = Run(b, k);
            runs_[k] = std::max(runs_[k], r);
            if (r > best && r >= 2) {
                best = r;
                bestBlock = b;
                bestDirection = k;
            }
        }
        if (best == 4) break;
    }
    if (best == 4) {
        Blocks all;
        for (Pos p : *group_) all.Add(p);
        Add(LineBomb(bestDirection), *Member(bestBlock, bestDirection), all);
    } else if (best == 3) {
        Blocks blocks;
        blocks.Add(bestBlock);
        Arm(bestBlock, bestDirection, 2, &blocks);
        Add(EItem::NONE, bestBlock, blocks);
    }
}

void ShapeRecognizer::CheckBlock(Pos b) {
    if (!Counts(b)) return;
    int longest = 0;
    size_t longestDirection = 0;
    for (size_t k = 0; k < kDirections.size(); ++k) {
        const int r = Run(b, k);
        runs_[k] = std::max(runs_[k], r);
        if (r > longest) {
            longest = r;
            longestDirection = k;
        }
    }
    if (longest >= 5) {
        Blocks blocks;
        blocks.Add(b);
        if (Arm(b, longestDirection, 4, &blocks) == 4) Add(EItem::COLOR_BOMB, b, blocks);
        return;
    }
    if (longest <= 2) {
        TryPlus(b);
        return;
    }
    if (TryL(b, longestDirection) || TryPlus(b) || TryT(b, longestDirection) || TryLineOfFour(b, longestDirection))
        return;
    Blocks blocks;
    blocks.Add(b);
    if (Arm(b, longestDirection, 2, &blocks) == 2) Add(EItem::NONE, b, blocks);
}

// b with all four neighbours in the group.
bool ShapeRecognizer::TryPlus(Pos b) {
    Blocks blocks;
    blocks.Add(b);
    for (size_t k = 0; k < kDirections.size(); ++k) {
        const Pos c = b + DirectionStep(kDirections[k]);
        const CellInfo& cell = board_.Get(c);
        if (!cell.tile || !cell.popAble) break;
        if (!board_.IsPreViewTile(c)) continue;  // passed over, adds nothing
        const auto m = Member(b, k);
        if (!m) break;
        blocks.Add(*m);
    }
    if (blocks.count != 5) return false;
    Add(EItem::RHOMBUS_BOMB, b, blocks);
    return true;
}

// Two lines of three that share b as their corner; every other direction is tried.
bool ShapeRecognizer::TryL(Pos b, size_t longest) {
    bool made = false;
    for (size_t k = 0; k < kDirections.size(); ++k) {
        if (k == longest || !Member(b, k)) continue;
        Blocks blocks;
        blocks.Add(b);
        Arm(b, k, 2, &blocks);
        if (blocks.count != 3) continue;  // the second arm cannot make five
        Arm(b, longest, 2, &blocks);
        if (blocks.count != 5) continue;
        Add(EItem::RHOMBUS_BOMB, b, blocks);
        made = true;
    }
    return made;
}

// A line of three from b with one block on each side of b across it.
bool ShapeRecognizer::TryT(Pos b, size_t longest) {
    Blocks blocks;
    blocks.Add(b);
    Arm(b, longest, 2, &blocks);
    const std::array<EDirection, 2> sides = IsVertical(longest) ? std::array{EDirection::LEFT, EDirection::RIGHT}
                                                                : std::array{EDirection::UP, EDirection::DOWN};
    if (blocks.count != 3) return false;  // the two sides cannot make five
    for (EDirection side : sides)
        if (const auto m = Member(b, Index(side))) blocks.Add(*m);
    if (blocks.count != 5) return false;
    Add(EItem::X_BOMB, b, blocks);
    return true;
}

bool ShapeRecognizer::TryLineOfFour(Pos b, size_t longest) {
    bool made = false;
    for (size_t k = 0; k < kDirections.size(); ++k) {
        if (runs_[k] < 4) continue;
        Blocks blocks;
        blocks.Add(b);
        if (Arm(b, k, 3, &blocks) != 3) continue;
        Add(LineBomb(k), *Member(b, longest), blocks);
        made = true;
    }
    return made;
}
