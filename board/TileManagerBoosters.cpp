// Booster use on the board: a tapped block takes the chosen booster, which spends one from the stock,
// plays its visual, sets off its blast and hands the match to the drop state once every blast is over.
#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/MatchFlowPort.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "board/BoardCamera.h"
#include "core/StagePort.h"

namespace {

bool AnimationRunning() { return AnimationManager::AnimCount != 0; }
bool RainbowRunning() { return AnimationManager::RainbowCount != 0; }

// With no match flow, or one whose state name is still empty, the turn counts as the player's, so
// taps also work on a board that runs without match states.
bool InPlayerTurn() {
    const MatchFlowPort* flow = MatchFlowPort::Current();
    return !flow || flow->CurrentStateName().empty() || flow->CurrentStateName() == "WAITUSERINPUT";
}

// Accepts the same ids that ColourBlastOf maps to a blast. Keep the two in step: an id added only
// here would spend a booster and register ECombine::NONE.
bool TakesColour(EID id) {
    switch (id) {
        case EID::NORMAL: case EID::HORIZONTAL: case EID::VERTICAL: case EID::RHOMBUS: case EID::X:
        case EID::COLOR_BOMB:
            return true;
        default:
            return false;
    }
}

// Decides before anything is spent. The hammer needs a block whose pop property allows breaking,
// while cross and bomb take any block that sits on a cell.
bool TapCounts(EUseItem item, const GameBlock& block) {
    if (!block.Tile()) return false;
    switch (item) {
        case EUseItem::HAMMER: return block.Property().popProperty.Break;
        case EUseItem::CROSS: case EUseItem::BOMB: return true;
        case EUseItem::COLOR: return TakesColour(block.ID());
        default: return false;
    }
}

// One booster off the saved stock; the setter stores it at once.
void SpendOne(EUseItem item) {
    auto* saved = PlayerData::GetInstance();
    if (!saved) return;
    switch (item) {
        case EUseItem::HAMMER: saved->SetItemHammer(saved->ItemHammer() - 1); break;
        case EUseItem::CROSS: saved->SetItemCross(saved->ItemCross() - 1); break;
        case EUseItem::BOMB: saved->SetItemBomb(saved->ItemBomb() - 1); break;
        case EUseItem::COLOR: saved->SetItemColor(saved->ItemColor() - 1); break;
        default: return;
    }
    if (auto* stage = StagePort::GetInstance()) stage->SetUI();
}

// False means no visual was started. ClickBlock ignores the result, so the blast goes ahead either
// way.
bool ShowVisual(EUseItem item, GameBlock* block) {
    auto* animation = AnimationManager::GetInstance();
    if (!animation) return false;
    switch (item) {
        case EUseItem::HAMMER: return animation->ShowHammer(block);
        case EUseItem::CROSS: return animation->ShowCross(block);
        case EUseItem::BOMB: return animation->ShowCircle(block);
        case EUseItem::COLOR: return animation->ShowRainbow(block);
        default: return false;
    }
}

ECombine ColourBlastOf(EID id) {
    switch (id) {
        case EID::NORMAL: return ECombine::RAINBOW_NORMAL;
        case EID::HORIZONTAL: case EID::VERTICAL: return ECombine::RAINBOW_DIRECTION;
        case EID::RHOMBUS: return ECombine::RAINBOW_RHOMBUS;
        case EID::X: return ECombine::RAINBOW_X;
        case EID::COLOR_BOMB: return ECombine::RAINBOW_RAINBOW;
        default: return ECombine::NONE;
    }
}

void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

// The booster's blast on the tapped block's cell.
void SetOff(EUseItem item, GameBlock& block, GameTile& cell) {
    auto* manager = BlockManager::GetInstance();
    // The hammer pops the one cell and returns early, so it goes through neither the jam call
    // below nor EndJamInCombine.
    if (item == EUseItem::HAMMER) {
        PlayClip(&SoundManager::UseHammer);
        cell.BombPop();
        return;
    }
    if (manager) manager->MoneyItemJamApply(&cell);
    // Read before the switch because the COLOR case may clear the block and still needs its colour
    // for the blast registered afterwards.
    const EColor colour = block.Color();
    switch (item) {
        case EUseItem::CROSS:
            cell.RegisterCombinePop(block.ID() == EID::RHOMBUS ? ECombine::BIG_CROSS : ECombine::CROSS, colour);
            block.BombPop();
            break;
        case EUseItem::BOMB: cell.RegisterCombinePop(ECombine::BIG_RHOMBUS, colour); break;
        case EUseItem::COLOR: {
            const ECombine blast = ColourBlastOf(block.ID());
            // A tapped colour bomb is taken off its cell and cleared before the blast is
            // registered; other ids stay in place here.
            if (blast == ECombine::RAINBOW_RAINBOW) {
                cell.RemoveBlock(&block);
                block.Remove();
                block.Clear();
            }
            cell.RegisterCombinePop(blast, colour);
            break;
        }
        default: break;
    }
    // The jam of this tap belongs to this blast only.
    if (manager) manager->EndJamInCombine();
}

}  // namespace

bool TileManager::IsSwapHeld() const {
    return boosterRunning || !isMultiCameraWorkEnd || (mainCamera && mainCamera->Moving());
}

void TileManager::ClickBlock(GameBlock* block) {
    auto* stage = StagePort::GetInstance();
    // The boosterRunning test drops a second tap while the first booster is still at work, so one
    // use cannot spend twice.
    if (!block || !stage || boosterRunning || !InPlayerTurn()) return;
    const EUseItem item = stage->SelectItem;
    if (!TapCounts(item, *block)) return;
    SpendOne(item);
    ShowVisual(item, block);  // a visual holds the animation gate until its end
    // Set before the routine starts: swaps are held from the tap on, and a routine that finished
    // at once could not leave the flag stuck at true.
    boosterRunning = true;
    StartBoardRoutine(BoosterRoutine(engine::Ptr<GameBlock>(block), item));
}

engine::Routine TileManager::BoosterRoutine(engine::Ptr<GameBlock> blockRef, EUseItem item) {
    // Clears the flag when the coroutine frame is destroyed, which also covers a routine stopped
    // at one of its waits. Without it the board would refuse swaps and boosters from then on.
    struct Running {
        engine::Ptr<TileManager> board;
        ~Running() {
            if (TileManager* b = board.get()) b->boosterRunning = false;
        }
    } running{engine::Ptr<TileManager>(this)};

    PlayClip(&SoundManager::CashBlockSelect);
    if (auto* stage = StagePort::GetInstance()) {
        stage->CancelItem();
        stage->CloseItemPopup();
    }
    co_await engine::WaitWhile(AnimationRunning);

    // The block may have gone or moved during the wait, so it is looked up again and the blast
    // lands on its present cell. If it is gone there is no blast, but the steps below still run
    // and lead to the drop state.
    if (GameBlock* block = blockRef.get(); block && block->Tile())
        if (GameTile* cell = GetTileOrNull(block->Tile()->Matrix())) SetOff(item, *block, *cell);
    co_await engine::WaitWhile(AnimationRunning);

    // For BOMB, SetOff only registers the blast and does not pop the tapped block, as CROSS does;
    // its cell is popped here, once the animations are over.
    if (item == EUseItem::BOMB)
        if (GameBlock* block = blockRef.get(); block && block->Tile())
            block->Tile()->BombPop();
    co_await engine::WaitWhile(RainbowRunning);
    auto bombing = [this] { return IsBombing(); };
    co_await engine::WaitWhile(bombing);

    // Cleared by hand because the guard acts only when the frame ends, and EnterDropState would
    // otherwise run with IsSwapHeld still true.
    boosterRunning = false;
    if (MatchFlowPort* flow = MatchFlowPort::Current()) flow->EnterDropState();
}
