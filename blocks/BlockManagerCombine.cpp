// The swapped pair: its end, its reversal, and the combinations of two specials (or a colour bomb and a
// plain block); the colour-bomb entry point every colour blast goes through.
#include <array>

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/SoundManager.h"

namespace {

// The order settles ties in GetMostColor, which lets a later colour win only with a strictly
// higher count: 4 RED and 4 BLUE give RED. A colour left out of this list could never be chosen.
constexpr std::array<EColor, 6> kColours = {EColor::RED,  EColor::YELLOW, EColor::GREEN,
                                            EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

// False without a board or a tile, so code that has passed this test may use b.Tile() without a
// null check, as GetBlocksToUsingColor does.
bool InWindow(const GameBlock& b) {
    auto* board = TileManager::GetInstance();
    return b.Tile() && board && board->IsPreViewTile(b.Tile());
}

// RAINBOW_RAINBOW is left out on purpose: it has no coloured partner to aim at and takes the other
// path in ActiveCombine.
bool IsRainbowPair(ECombine c) {
    return c == ECombine::RAINBOW_NORMAL || c == ECombine::RAINBOW_DIRECTION || c == ECombine::RAINBOW_RHOMBUS ||
           c == ECombine::RAINBOW_X;
}

}  // namespace

// ---- the pair ----

bool BlockManager::IsSwapEnd() const { return swapCount == 0 && firstBlock && secondBlock; }

void BlockManager::ClearSwapBlock() {
    firstBlock.reset();
    secondBlock.reset();
}

void BlockManager::ReverseSwap() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    // Both cells are read before either block moves, because the first Swap may change what Tile()
    // returns.
    GameTile* firstCell = first->Tile();
    GameTile* secondCell = second->Tile();
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BlockSwap);
    first->Swap(secondCell);
    second->Swap(firstCell);
    // Forgetting the pair keeps IsSwapEnd false when the return movement ends, so the blocks are
    // not judged as a new swap.
    ClearSwapBlock();
}

// ---- combinations ----

int BlockManager::SwapValue(EID id) {
    switch (id) {
        // IsCombineBlocks rejects a value of 0, so a plain block can join a colour bomb only as
        // long as EItem::NONE is not zero.
        case EID::NORMAL: return ToInt(EItem::NONE);
        case EID::HORIZONTAL: return ToInt(EItem::HORIZONTAL_BOMB);
        case EID::VERTICAL: return ToInt(EItem::VERTICAL_BOMB);
        case EID::RHOMBUS: return ToInt(EItem::RHOMBUS_BOMB);
        case EID::X: return ToInt(EItem::X_BOMB);
        case EID::COLOR_BOMB: return ToInt(EItem::COLOR_BOMB);
        case EID::FISH: return ToInt(EItem::FISH);
        default: return 0;
    }
}

// On false, `combine` keeps the value of an earlier swap, so callers must go by the return value
// before they use Combine() or ActiveCombine.
bool BlockManager::IsCombineBlocks() {
    const GameBlock* first = firstBlock.get();
    const GameBlock* second = secondBlock.get();
    if (!first || !second) return false;
    const int a = SwapValue(first->ID()), b = SwapValue(second->ID());
    if (a == 0 || b == 0) return false;
    const ECombine found = CombineOf(a + b);
    if (found == ECombine::NONE) return false;
    combine = found;
    return true;
}

void BlockManager::ActiveCombine() {
    GameBlock* first = firstBlock.get();
    GameBlock* second = secondBlock.get();
    if (!first || !second) return;
    first->IsCombine = true;
    second->IsCombine = true;

    GameTile* a = first->Tile();
    GameTile* b = second->Tile();
    // Jam under either block is enough to spread it, and both cells are registered. The flag has
    // to be up before the blast starts. A colour bomb with a partner returns with it still set,
    // and EndJamInCombine lowers it later; the other combinations lower it at the end of this
    // method.
    if ((a && a->IsFreeJam()) || (b && b->IsFreeJam())) {
        hasJamInCombine = true;
        if (a) a->RegisterJamPop();
        if (b) b->RegisterJamPop();
    }

    if (IsRainbowPair(combine)) {
        // The colour bomb strikes the partner's colour from its own cell; both stay for the bolts.
        const bool firstIsBomb = first->ID() == EID::COLOR_BOMB;
        GameBlock* partner = firstIsBomb ? second : first;
        GameTile* place = firstIsBomb ? a : b;
        if (place) place->RegisterCombinePop(combine, partner->Color());
        return;
    }

    // Read before the blocks leave their cells, since afterwards the cell may no longer know its
    // block. The first block's own colour is the fallback.
    const EColor colour = a && a->NormalBlock() ? a->NormalBlock()->Color() : first->Color();
    if (a) a->RemoveBlock(first);
    if (b) b->RemoveBlock(second);
    auto* animation = combine == ECombine::RAINBOW_RAINBOW ? AnimationManager::GetInstance() : nullptr;
    // The pair of cells is set only around RegisterCombinePop and withdrawn right after, so a
    // later blast cannot pick up old cells.
    if (animation) animation->SetDoubleRainbowPair(a, b);
    if (a) a->RegisterCombinePop(combine, colour);
    if (animation) animation->SetDoubleRainbowPair(nullptr, nullptr);
    // The blocks are cleared after the blast has been registered; by then they are already off
    // their cells.
    first->Clear();
    second->Clear();
    hasJamInCombine = false;
}

void BlockManager::MoneyItemJamApply(GameTile* tile) {
    if (tile && tile->IsFreeJam()) hasJamInCombine = true;
}

// ---- colour bombs ----

EColor BlockManager::GetMostColor() const {
    std::array<int, kColours.size()> counts{};
    for (const auto& ref : blockList) {
        const GameBlock* b = ref.get();
        if (!b || !InWindow(*b)) continue;
        for (size_t i = 0; i < kColours.size(); ++i)
            if (b->Color() == kColours[i]) ++counts[i];
    }
    EColor best = EColor::NONE;
    int most = 0;
    for (size_t i = 0; i < kColours.size(); ++i)
        if (counts[i] > most) most = counts[i], best = kColours[i];
    return best;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUsingColor(EColor color) const {
    std::vector<GameBlock*> out;
    if (color == EColor::NONE) return out;
    for (const auto& ref : blockList) {
        GameBlock* b = ref.get();
        if (!b || b->ID() == EID::COLOR_BOMB || b->Color() != color || !InWindow(*b)) continue;
        if (b->Tile()->IsPopAble() && b->Property().popProperty.ColorPop) out.push_back(b);
    }
    return out;
}

void BlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
    if (!block) return;
    // With no colour given, the caller's targetID is dropped as well, and the struck blocks just
    // pop. If the window holds no colour at all, the target list is empty, but StartRainbow is
    // still called.
    if (color == EColor::NONE) {
        color = GetMostColor();
        targetID = EID::NORMAL;
    }
    std::vector<GameBlock*> targets = GetBlocksToUsingColor(color);
    // A plain block that a colour booster made into the bomb is not its own target.
    std::erase(targets, block);
    block->StartRainbow(std::move(targets), targetID, isJam);
}
