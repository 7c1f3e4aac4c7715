#include "blocks/ShapeRecognizer.h"

#include <algorithm>

// Group membership is a stamp per cell in the view, and each group cell's links to the members beside it
// are worked out once per check, so the walks over the shape are bit tests. Candidates keep their few
// blocks in place in the view's scratch space, so a check allocates only its result.
namespace {

using Pos = engine::Vector2Int;
using CellInfo = MatchBoard::CellInfo;
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};
constexpr std::array<Pos, 4> kSteps{DirectionStep(kDirections[0]), DirectionStep(kDirections[1]),
                                    DirectionStep(kDirections[2]), DirectionStep(kDirections[3])};
constexpr uint8_t kLinkCounts = 16;
constexpr uint8_t kLinkAll = 15;
// The order in which candidate kinds are accepted.
constexpr std::array<EItem, 7> kAcceptOrder{EItem::COLOR_BOMB,      EItem::RHOMBUS_BOMB, EItem::X_BOMB,
                                            EItem::VERTICAL_BOMB,   EItem::HORIZONTAL_BOMB, EItem::FISH,
                                            EItem::NONE};

bool IsVertical(size_t k) { return kDirections[k] == EDirection::UP || kDirections[k] == EDirection::DOWN; }

// A vertical line makes a bomb that clears a row, a horizontal one a bomb that clears a column.
EItem LineBomb(size_t k) { return IsVertical(k) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB; }

}  // namespace

// A member is a group cell in the window that takes part in a shape and has the colour of the cell it is
// reached from.
void ShapeRecognizer::Link() {
    const MatchBoard& v = board_;
    if (++v.stamp_ == 0) {  // the stamps went round: start them again
        std::fill(v.stamps_.begin(), v.stamps_.end(), 0);
        v.stamp_ = 1;
    }
    auto& links = v.shapeLinks_;
    links.resize(v.cells_.size());
    for (Pos p : *group_) {
        if (!v.Inside(p)) continue;
        const size_t i = size_t(v.Index(p));
        v.stamps_[i] = v.stamp_;
        const bool counts = (v.At(int(i), p).flags & MatchBoard::kCounts) && v.IsPreViewTile(p);
        links[i] = counts ? kLinkCounts : 0;
    }
    std::array<int, 4> offsets{};
    for (size_t k = 0; k < kDirections.size(); ++k) offsets[k] = v.Offset(kDirections[k]);
    for (Pos p : *group_) {
        if (!v.Inside(p)) continue;
        const int i = v.Index(p);
        const EColor colour = v.cells_[size_t(i)].color;
        uint8_t bits = links[size_t(i)] & kLinkCounts;
        for (size_t k = 0; k < kDirections.size(); ++k) {
            const size_t c = size_t(i + offsets[k]);  // on the board or on its ring, never stamped
            if (v.stamps_[c] == v.stamp_ && (links[c] & kLinkCounts) && v.cells_[c].color == colour)
                bits |= uint8_t(1u << k);
        }
        links[size_t(i)] = bits;
    }
}

uint8_t ShapeRecognizer::Links(Pos b) const {
    const MatchBoard& v = board_;
    if (v.Inside(b)) return v.shapeLinks_[size_t(v.Index(b))];
    // Off the board: no cell of its own, so it reaches the colourless members beside it.
    uint8_t bits = 0;
    for (size_t k = 0; k < kDirections.size(); ++k) {
        const Pos c = b + kSteps[k];
        if (!v.Inside(c)) continue;
        const size_t i = size_t(v.Index(c));
        if (v.stamps_[i] == v.stamp_ && (v.shapeLinks_[i] & kLinkCounts) && v.cells_[i].color == MatchBoard::kNoCell.color)
            bits |= uint8_t(1u << k);
    }
    return bits;
}

bool ShapeRecognizer::Counts(Pos b) const { return Links(b) & kLinkCounts; }

// After the first step the walk is on the board, among the members, so it goes by index.
int ShapeRecognizer::Arm(Pos b, size_t k, int limit, Blocks* to) const {
    if (limit <= 0 || !Reaches(b, k)) return 0;
    const uint8_t* const links = board_.shapeLinks_.data();
    const int offset = board_.Offset(kDirections[k]);
    Pos at = b + kSteps[k];
    int i = board_.Index(at);
    int n = 1;
    if (to) to->Add(at);
    for (; n < limit && (links[i] >> k & 1u); ++n) {
        at += kSteps[k];
        i += offset;
        if (to) to->Add(at);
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
    board_.shapeCandidates_.push_back(c);
}

std::vector<ShapeEntry> ShapeRecognizer::ItemCreateCheck(const std::vector<Pos>& group) {
    group_ = &group;
    runs_ = {};
    board_.shapeCandidates_.clear();
    if (group.size() != 3) Link();  // three blocks make a plain group whatever their shape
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
    const auto& candidates = board_.shapeCandidates_;
    std::vector<ShapeEntry> accepted;
    const auto accept = [&](const Candidate& c) {
        accepted.push_back(ShapeEntry{c.item, c.master, std::vector<Pos>(c.blocks.begin(), c.blocks.begin() + c.count)});
    };
    if (candidates.size() == 1) {  // the usual case: nothing to clash with
        accept(candidates.front());
        return accepted;
    }
    auto& used = board_.shapeUsed_;
    used.clear();
    for (EItem kind : kAcceptOrder) {
        for (const Candidate& c : candidates) {
            if (c.item != kind) continue;
            const auto first = c.blocks.begin(), last = first + c.count;
            const bool clash =
                std::any_of(first, last, [&](Pos p) { return std::find(used.begin(), used.end(), p) != used.end(); });
            if (clash) continue;
            used.insert(used.end(), first, last);
            accept(c);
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
        Add(LineBomb(bestDirection), bestBlock + kSteps[bestDirection], all);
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
    if ((Links(b) & kLinkAll) != kLinkAll) return false;
    Blocks blocks;
    blocks.Add(b);
    for (Pos step : kSteps) blocks.Add(b + step);
    Add(EItem::RHOMBUS_BOMB, b, blocks);
    return true;
}

// Two lines of three that share b as their corner; every other direction is tried.
bool ShapeRecognizer::TryL(Pos b, size_t longest) {
    bool made = false;
    for (size_t k = 0; k < kDirections.size(); ++k) {
        if (k == longest || !Reaches(b, k)) continue;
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
    if (blocks.count != 3) return false;  // the two sides cannot make five
    // Across a vertical line lie LEFT and RIGHT, across a horizontal one UP and DOWN.
    for (size_t side : IsVertical(longest) ? std::array<size_t, 2>{1, 2} : std::array<size_t, 2>{0, 3})
        if (Reaches(b, side)) blocks.Add(b + kSteps[side]);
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
        Add(LineBomb(k), b + kSteps[longest], blocks);
        made = true;
    }
    return made;
}
