/*
 * Runs the pop step of the cascade. Enter looks for matches and either pops them or sets one of
 * two flags; Update then follows those flags and the board's condition to the next state. Neither
 * flag is set when a pop took place, and Update reads that as its third case. Exit ends the bombs
 * and clears the pop and bomb conditions.
 */
#include "match/states/PopLogic.h"

#include "blocks/AnimationManager.h"
#include "blocks/BlockManager.h"
#include "board/TileManager.h"
#include "core/SoundManager.h"
#include "match/StageManager.h"
#include "match/states/DropLogic.h"
#include "match/states/ItemCreateLogic.h"
#include "match/states/LogicManager.h"
#include "match/states/ObstacleLogic.h"

void PopLogic::Enter() {
    StateTime = 0;
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (!blocks || !board) return;
    blocks->ClearPopCondition();
    if (blocks->PopCheck(false)) {
        // The count rises before the test, so a count of 2 becomes 3 and plays the sound, while 1
        // becomes 2 and stays silent.
        if (auto* stage = StageManager::GetInstance(); stage && ++stage->ComboCount > 2)
            if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->ComboMatch);
        blocks->Pop();
        return;
    }
    blocks->ClearPopCondition();
    if (board->DropCheck() || board->IsAbleToCreateBlock() || blocks->IsDropMoving())
        isGoDropLogic = true;
    else
        isGoWaitUserInputLogic = true;
}

void PopLogic::Update() {
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (!blocks || !board) return;
    blocks->CreateGiftBlock();
    blocks->CreateSpecialBlock();
    if (board->IsBombing()) return;
    if (isGoDropLogic) return LogicManager::Switch<DropLogic>();
    // With no flag set, Enter popped something, so item creation comes next.
    if (!isGoWaitUserInputLogic || AnimationManager::RainbowCount != 0) return LogicManager::Switch<ItemCreateLogic>();
    if (board->DropCheck() || board->IsAbleToCreateBlock() || !board->CheckEndBigAnim())
        return LogicManager::Switch<DropLogic>();
    // The conditions are cleared on both sides of this second look, so its marks do not reach the
    // obstacle step.
    blocks->ClearPopCondition();
    if (blocks->IsDropMoving() || !blocks->IsMovingEnd() || board->IsAbleToCreateBlock() || blocks->PopCheck(false))
        return LogicManager::Switch<PopLogic>();
    blocks->ClearPopCondition();
    LogicManager::Switch<ObstacleLogic>();
}

void PopLogic::Exit() {
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (board) board->TileBombEnd();
    if (blocks) {
        blocks->BombEnd();
        blocks->SetNotMasterBlock();
    }
    StateTime = 0;
    if (blocks) blocks->ClearPopCondition();
    if (board) board->ClearBombCondition();
}
