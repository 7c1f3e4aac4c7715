/*
 * Finds one swap to suggest without moving a block on the board. Find asks CaseTree first, which
 * treats each block's cell as a gap to be filled and judges from the colours around it.
 * Combinations come first there, then matches that make a bomb, then plain matches settled by
 * Score. Only when that yields nothing does TrySwaps trade neighbouring blocks on a SwappedBoard
 * and run the match finder on the result.
 */
#include "blocks/HintSearch.h"

#include <algorithm>
#include <array>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchFinder.h"
#include "blocks/ShapeRecognizer.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

using Pos = engine::Vector2Int;
using BlockRef = engine::Ptr<GameBlock>;

// The order decides between equals, since the searches keep or return the earliest find.
constexpr std::array<EDirection, 4> kDirections{EDirection::UP, EDirection::LEFT, EDirection::RIGHT,
                                                EDirection::DOWN};

struct Sides {
    EDirection a, b, back;
};

// Side a is a quarter turn to the left of d and side b a quarter turn to the right; back is
// opposite. The default case serves DOWN.
constexpr Sides SidesOf(EDirection d) {
    switch (d) {
        case EDirection::UP: return {EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};
        case EDirection::LEFT: return {EDirection::DOWN, EDirection::UP, EDirection::RIGHT};
        case EDirection::RIGHT: return {EDirection::UP, EDirection::DOWN, EDirection::LEFT};
        default: return {EDirection::RIGHT, EDirection::LEFT, EDirection::UP};
    }
}

// Relies on the specials lying between HORIZONTAL and FISH in the enum, both ends included.
bool IsSpecial(EID id) { return ToInt(id) >= ToInt(EID::HORIZONTAL) && ToInt(id) <= ToInt(EID::FISH); }

// A colour-bomb-and-plain pair never displaces another combination once one is held.
int Rank(ECombine c) { return c == ECombine::RAINBOW_NORMAL ? -1 : ToInt(c); }

bool AboutToFall(const GameTile* cell, const GameBlock* b) {
    return b->IsDropAble() && cell->IsDropAble(cell->DropDirection());
}

// The live board with the normal blocks of two cells traded, and match marks of its own.
class SwappedBoard : public MatchBoard {
public:
    SwappedBoard(const LiveMatchBoard& live, const TileManager& board, Pos a, Pos b) : live_(live), a_(a), b_(b) {
        const Pos size = board.map99Matrix * stagedata::kScreenCells;
        SetArea({0, 0}, size.x, size.y);
        SetPreViewWindow(board.preViewMap_leftTopTile_matrix);
    }
    int BlockCount() const override { return 0; }
    std::optional<Pos> NormalBlockTile(int) const override { return std::nullopt; }

    // Where the block now standing on p came from.
    Pos Source(Pos p) const { return p == a_ ? b_ : p == b_ ? a_ : p; }

private:
    // The block's data comes from the cell it was traded from, while the tile, popAble,
    // tileDropAble and jailed belong to the place and stay. The mark is cleared so that matching
    // on this view starts fresh.
    void FillCell(Pos p, CellInfo& cell) const override {
        const CellInfo& here = live_.Cell(p);
        const CellInfo& from = live_.Cell(Source(p));
        cell = from;
        cell.tile = here.tile;
        cell.popAble = here.popAble;
        cell.tileDropAble = here.tileDropAble;
        cell.jailed = here.jailed;
        cell.mark = false;
    }

    // Held by reference, so the live board must outlast this view.
    const LiveMatchBoard& live_;
    Pos a_, b_;
};

}  // namespace

// A cell counts only if it can pop, lies in the preview window and holds a normal block that is
// not about to fall.
bool HintSearch::Usable(const GameTile* cell) const {
    if (!cell || !cell->IsPopAble() || !board_.IsPreViewTile(cell)) return false;
    const GameBlock* b = cell->NormalBlock();
    return b && !AboutToFall(cell, b);
}

// Tries the four neighbours of the special z and keeps in held the best combination seen so far
// across calls.
void HintSearch::CombineCandidates(GameBlock* z, GameTile* p, std::optional<HintInfo>& held) const {
    for (EDirection e : kDirections) {
        GameTile* cell = board_.GetTileOrNull(p->Matrix() + DirectionStep(e));
        if (!cell || !board_.IsPreViewTile(cell) || !cell->IsSwapAble(EDirection::NONE) ||
            !cell->IsSwapAble(OppositeDirection(e)))
            continue;
        GameBlock* n = cell->NormalBlock();
        if (!n || AboutToFall(cell, n) || ToInt(n->ID()) > ToInt(EID::FISH)) continue;
        // A value of 0 rules a block out. The combination is looked up by the sum, so it does not
        // matter which of the two is z.
        const int zv = BlockManager::SwapValue(z->ID()), nv = BlockManager::SwapValue(n->ID());
        if (zv == 0 || nv == 0) continue;
        const ECombine c = blocks_.CombineOf(zv + nv);
        if (c == ECombine::NONE) continue;
        // A tie keeps the hint found earlier.
        if (held && ToInt(held->combine) >= Rank(c)) continue;
        HintInfo hint;
        hint.eItem = static_cast<EItem>(0);
        hint.combine = c;
        hint.centerBlock = z;
        hint.centerBlockDirection = e;
        hint.moveBlock = n;
        hint.moveBlockDirection = OppositeDirection(e);
        hint.blocks = {BlockRef(z), BlockRef(n)};
        held = std::move(hint);
    }
}

// Asks whether a block of the colour next to p in direction d could move into p and replace z
// there. For d = UP, the line is the one or two cells above p, and the mover comes from below,
// left or right.
std::optional<HintInfo> HintSearch::MatchCandidate(GameBlock* z, GameTile* p, EDirection d) const {
    const Pos at = p->Matrix();
    auto cellAt = [&](Pos m) { return board_.GetTileOrNull(m); };
    GameTile* first = cellAt(at + DirectionStep(d));
    if (!Usable(first)) return std::nullopt;
    const EColor x = first->NormalBlock()->Color();
    // If z already has colour x, bringing another x into p gains nothing.
    if (!IsBlockColor(x) || x == z->Color()) return std::nullopt;
    auto ofColour = [&](GameTile* t) { return Usable(t) && t->NormalBlock()->Color() == x; };

    std::vector<GameTile*> line{first};
    if (GameTile* second = cellAt(at + DirectionStep(d) * 2); ofColour(second)) line.push_back(second);
    // The unbroken run of colour x beside p in one direction, at most two long.
    auto run = [&](EDirection dir) {
        std::vector<GameTile*> out;
        for (int k = 1; k <= 2; ++k) {
            GameTile* t = cellAt(at + DirectionStep(dir) * k);
            if (!ofColour(t)) break;
            out.push_back(t);
        }
        return out;
    };
    const Sides s = SidesOf(d);
    const auto o = run(s.back), sa = run(s.a), sb = run(s.b);
    // The mover of each list and the direction in which it moves into p.
    auto canMove = [](const std::vector<GameTile*>& list, EDirection dir) {
        // Only the block right beside p can be the mover, so the front of the run alone is tested,
        // both in general and for its direction.
        return !list.empty() && list.front()->IsSwapAble(EDirection::NONE) && list.front()->IsSwapAble(dir);
    };
    const bool mO = canMove(o, d), mA = canMove(sa, s.b), mB = canMove(sb, s.a);

    // The listed blocks are the line ahead plus extra, so extra must contain the mover itself.
    auto make = [&](EItem item, GameTile* mover, EDirection moverDirection, std::vector<GameTile*> extra) {
        HintInfo hint;
        hint.eItem = item;
        hint.centerBlock = z;
        hint.centerBlockDirection = OppositeDirection(moverDirection);
        hint.moveBlock = mover->NormalBlock();
        hint.moveBlockDirection = moverDirection;
        for (GameTile* t : line) hint.blocks.emplace_back(t->NormalBlock());
        for (GameTile* t : extra) hint.blocks.emplace_back(t->NormalBlock());
        return std::optional<HintInfo>(std::move(hint));
    };
    // A plain match needs just the two blocks ahead and a mover; side b is preferred, then side a,
    // then the back.
    auto plain = [&]() -> std::optional<HintInfo> {
        if (mB) return make(EItem::NONE, sb[0], s.a, {sb[0]});
        if (mA) return make(EItem::NONE, sa[0], s.b, {sa[0]});
        if (mO) return make(EItem::NONE, o[0], d, {o[0]});
        return std::nullopt;
    };

    // With one block ahead, three in a row need o[0] behind p: first, the mover from side b, o[0].
    // Swaps passed over here can still turn up in TrySwaps if CaseTree ends empty.
    if (line.size() == 1) {
        if (!sa.empty() && sa[0]->IsSwapAble(s.back)) return std::nullopt;
        if (mB && !o.empty()) return make(EItem::NONE, sb[0], s.a, {sb[0], o[0]});
        return std::nullopt;
    }
    // Two ahead, two behind and a mover from the side make 2 + 2 + 1 = 5 in a straight line.
    if (o.size() == 2) {
        if (mB) return make(EItem::COLOR_BOMB, sb[0], s.a, {o[0], o[1], sb[0]});
        return plain();
    }
    // Two ahead and two on side b meet at p in a corner, and the mover from the back or side a
    // fills it, again five blocks.
    if (sb.size() == 2) {
        if (mO) return make(EItem::RHOMBUS_BOMB, o[0], d, {sb[0], sb[1], o[0]});
        if (mA) return make(EItem::RHOMBUS_BOMB, sa[0], s.b, {sb[0], sb[1], sa[0]});
        return plain();
    }
    // One block on each side and two ahead form a T around p, filled from the back.
    if (sb.size() == 1 && o.size() == 1 && sa.size() == 1 && mO)
        return make(EItem::X_BOMB, o[0], d, {sb[0], sa[0], o[0]});
    if (o.empty()) return plain();
    // Two ahead, the mover and o[0] make four in a line. A vertical line gives the horizontal bomb
    // and a horizontal line the vertical one.
    const EItem lineBomb =
        (d == EDirection::UP || d == EDirection::DOWN) ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB;
    if (mB) return make(lineBomb, sb[0], s.a, {o[0], sb[0]});
    if (mA) return make(lineBomb, sa[0], s.b, {o[0], sa[0]});
    return plain();
}

// Adds points for specials in the match, for neighbours that react to a pop beside them and for
// floors that would break. With first set, each block other than a colour bomb earns the 5, so
// three normal blocks start at 15.
int HintSearch::Score(const HintInfo& hint, bool first) const {
    GameTile* centreCell = hint.centerBlock ? hint.centerBlock->Tile() : nullptr;
    // A neighbour open to side pops gives 10, and 20 if it has SideColorPop and shares the block's
    // colour.
    auto sidePoints = [](const GameBlock* t, EColor colour) {
        const auto& pop = t->Property().popProperty;
        int points = (pop.SidePop || pop.SideColorPop) ? 10 : 0;
        if (pop.SideColorPop && t->Color() == colour) points += 10;
        return points;
    };
    int score = 0, onJam = 0;
    for (const BlockRef& ref : hint.blocks) {
        GameBlock* b = ref.get();
        if (!b) continue;
        // The mover is scored where it will land, not where it stands now.
        GameTile* cell = b == hint.moveBlock.get() ? centreCell : b->Tile();
        if (first ? b->ID() != EID::COLOR_BOMB : b->ID() != EID::NORMAL) score += 5;
        if (!cell) continue;
        for (EDirection d : kDirections) {
            GameTile* n = board_.GetTileOrNull(cell->Matrix() + DirectionStep(d));
            GameBlock* top = n ? n->GetTopBlockOrNull() : nullptr;
            if (!top) continue;
            score += sidePoints(top, b->Color());
            if (GameBlock* under = n->NormalBlock(); under && blocks_.GetBlockKind(under->ID()) == EBlockKind::OBSTACLE)
                score += sidePoints(under, b->Color());
        }
        if (GameBlock* floor = cell->GetBlockOrNULL(EDepth::FLOOR)) {
            if (floor->Property().popProperty.Break) score += 10;
            if (floor->ID() == EID::JAM) ++onJam;
        }
    }
    const int count = int(hint.blocks.size());
    // Rewards a match that joins jam to cells without it: three blocks with one on jam give 10 *
    // (3 - 1) = 20, while none or all on jam give nothing.
    if (onJam > 0 && onJam < count) score += 10 * (count - onJam);
    return score;
}

std::optional<HintInfo> HintSearch::CaseTree() const {
    std::optional<HintInfo> held;
    std::vector<HintInfo> matches;
    for (GameBlock* z : blocks_.Blocks()) {
        GameTile* p = z->Tile();
        if (!p || p->NormalBlock() != z || !p->IsSwapAble(EDirection::NONE) || !board_.IsPreViewTile(p)) continue;
        // What lands on a cell that lets its block fall goes on falling and matches nothing.
        if (AboutToFall(p, z)) continue;
        if (IsSpecial(z->ID())) CombineCandidates(z, p, held);
        for (EDirection d : kDirections)
            if (auto m = MatchCandidate(z, p, d)) matches.push_back(std::move(*m));
    }
    // Any other combination beats every match; RAINBOW_NORMAL has to wait until the bomb-making
    // matches have been ruled out.
    if (held && held->combine != ECombine::RAINBOW_NORMAL) return held;
    // The list order is the priority, and within one item the first match found wins.
    for (EItem item : {EItem::COLOR_BOMB, EItem::RHOMBUS_BOMB, EItem::X_BOMB, EItem::VERTICAL_BOMB,
                       EItem::HORIZONTAL_BOMB}) {
        auto it = std::find_if(matches.begin(), matches.end(), [item](const HintInfo& h) { return h.eItem == item; });
        if (it != matches.end()) return *it;
    }
    if (held) return held;
    if (matches.empty()) return std::nullopt;
    size_t best = 0;
    // Starting at -1 lets a score of 0 count, and the strict comparison keeps the earlier match on
    // a tie.
    int bestScore = -1;
    for (size_t i = 0; i < matches.size(); ++i)
        if (const int s = Score(matches[i], i == 0); s > bestScore) {
            bestScore = s;
            best = i;
        }
    return matches[best];
}

// Goes through the cells and returns the first swap that yields a group, so this fallback does no
// ranking.
std::optional<HintInfo> HintSearch::TrySwaps() const {
    const LiveMatchBoard live(&board_, {});
    for (const auto& ref : board_.Tiles()) {
        GameTile* a = ref.get();
        if (!Usable(a) || !a->IsSwapAble(EDirection::NONE)) continue;
        for (EDirection d : kDirections) {
            GameTile* b = board_.GetTileOrNull(a->Matrix() + DirectionStep(d));
            // Both blocks must be free to swap, each in the direction it would travel.
            if (!Usable(b) || !b->IsSwapAble(EDirection::NONE) || !a->IsSwapAble(d) ||
                !b->IsSwapAble(OppositeDirection(d)))
                continue;
            SwappedBoard view(live, board_, a->Matrix(), b->Matrix());
            MatchFinder finder(view);
            // The block from a landing on b, then the block from b landing on a.
            for (GameTile* landing : {b, a}) {
                const auto group = finder.GroupAt(landing->Matrix());
                if (!group) continue;
                GameTile* from = landing == b ? a : b;
                HintInfo hint;
                const auto entries = ShapeRecognizer(view).ItemCreateCheck(*group);
                hint.eItem = entries.empty() ? EItem::NONE : entries.front().eItem;
                hint.moveBlock = from->NormalBlock();
                hint.moveBlockDirection = landing == b ? d : OppositeDirection(d);
                // The live board is unchanged, so the landing cell still holds the block that
                // would be pushed out.
                hint.centerBlock = landing->NormalBlock();
                hint.centerBlockDirection = OppositeDirection(hint.moveBlockDirection);
                // The shape's cells are positions after the trade, and Source leads back to where
                // each block stands now: for a landing on b, cell b gives the block still on a.
                for (Pos m : entries.empty() ? *group : entries.front().removeBlocks)
                    hint.blocks.emplace_back(live.BlockAt(view.Source(m)));
                return hint;
            }
        }
    }
    return std::nullopt;
}

std::optional<HintInfo> HintSearch::Find() const {
    if (auto hint = CaseTree()) return hint;
    return TrySwaps();
}

std::optional<HintInfo> BlockManager::HintCheck() const {
    auto* board = TileManager::GetInstance();
    // Without a board there is nothing to search, which callers see as no hint.
    if (!board) return std::nullopt;
    return HintSearch(*this, *board).Find();
}
