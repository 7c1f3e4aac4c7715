#include "match/states/WaitUserInputLogic.h"

#include <algorithm>
#include <array>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/HintSearch.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "blocks/AnimationManager.h"
#include "core/ParticleManager.h"
#include "match/CameraWork.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/states/BonusBombLogic.h"
#include "match/states/CombineBombLogic.h"
#include "match/states/LogicManager.h"
#include "match/states/ObstacleLogic.h"
#include "match/states/PopLogic.h"
#include "match/states/VictoryLogic.h"
#include "platform/core/Time.h"

namespace {

constexpr std::array<EDirection, 4> kSides{EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

bool InGroup(const HintInfo& hint, const GameBlock* b) {
    return b && std::any_of(hint.blocks.begin(), hint.blocks.end(), [b](const auto& r) { return r.get() == b; });
}

}  // namespace

void WaitUserInputLogic::Enter() {
    StateTime = 0;
    if (auto* board = TileManager::GetInstance()) board->TileBombEnd();
    Decide();
}

void WaitUserInputLogic::Decide() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (!stage || !blocks || !board) return;
    if (stage->VictoryPopupShow && !stage->GameClear) {
        // Specials that a round of clear bombs could not lessen (shielded ones) would hold the result back
        // for ever: the result opens once a round leaves as many as it found.
        const int specials = blocks->ActiveBombCount();
        const bool progress = stage->clearBombSpecials < 0 || specials < stage->clearBombSpecials;
        if (specials > 0 && progress) {
            stage->clearBombSpecials = specials;
            LogicManager::Switch<BonusBombLogic>();
        } else {
            stage->GameClear = true;
            stage->ShowClearPopup();
        }
        return;
    }
    if (stage->VictoryLogicShow) {
        LogicManager::Switch<BonusBombLogic>();
        return;
    }
    if (stage->IsStageClear()) {
        if (StageManager::CollectAnimCount != 0)
            isVictoryWait = true;
        else
            GoToVictory();
        return;
    }
    // On the last screen there is nowhere to move on to: the turn goes on there.
    const bool nextScreen = board->IsMultiMap() && board->preMapNumber < int(board->multimapOrder.size()) - 1;
    if (nextScreen && stage->IsMissionClearInPreMap()) {
        blocks->DestroyInvisibleBox();
        board->GoNextMap();
        return;
    }
    if (stage->PreMoveCount <= 5) stage->ShowFiveCountPopup();
    hintInfo = blocks->HintCheck();
    if (!hintInfo) {
        isShuffle = true;
        board->SetShuffleTile();
        stage->SetShufflePopup();
        return;
    }
    isShuffle = false;
    if (stage->PreMoveCount <= 0) {
        isFailWait = true;
        return;
    }
    stage->TutorialConditionClear(ETutorialCondition::SWAP);
    stage->ComboEnd();
    OpenTurn();
}

void WaitUserInputLogic::OpenTurn() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = true;
    if (EditorAutoModeControll::_isAutoMode) PlayHintMove();
}

void WaitUserInputLogic::PlayHintMove() const {
    if (!hintInfo || !hintInfo->moveBlock) return;
    if (GameTile* cell = hintInfo->moveBlock->Tile()) cell->Swap(hintInfo->moveBlockDirection);
}

void WaitUserInputLogic::GoToVictory() {
    auto* stage = StageManager::GetInstance();
    if (stage && EditorAutoModeControll::_isAutoMode && EditorAutoModeControll::_isAutoFull) {
        auto& results = EditorAutoModeControll::_isChallengeInfo;
        if (results.empty()) EditorAutoModeControll::_isStartStage = StageManager::StageNumber;
        auto it = std::find_if(results.begin(), results.end(),
                               [](const StageChallengeInfo& r) { return r._isStage == StageManager::StageNumber; });
        if (it == results.end()) it = results.insert(results.end(), StageChallengeInfo{StageManager::StageNumber});
        ++it->_isChallenge_Count;
        ++it->_isClearCount;
        it->RemainMoveCount.push_back(stage->PreMoveCount);
    }
    LogicManager::Switch<VictoryLogic>();
}

void WaitUserInputLogic::Update() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (!stage || !blocks || !board) return;
    if (CameraWork::IsMoving || stage->GameClear || AnimationManager::AnimCount != 0 ||
        AnimationManager::RainbowCount != 0 || board->IsBombing())
        return;
    if (isVictoryWait) {
        if (StageManager::CollectAnimCount == 0) {
            isVictoryWait = false;
            GoToVictory();
        }
    } else if (isFailWait) {
        if (StageManager::CollectAnimCount == 0) {
            isFailWait = false;
            if (EditorAutoModeControll::_isAutoMode && EditorAutoModeControll::_isAutoFull) {
                auto& results = EditorAutoModeControll::_isChallengeInfo;
                if (results.empty()) EditorAutoModeControll::_isStartStage = StageManager::StageNumber;
                auto it = std::find_if(results.begin(), results.end(), [](const StageChallengeInfo& r) {
                    return r._isStage == StageManager::StageNumber;
                });
                if (it == results.end())
                    it = results.insert(results.end(), StageChallengeInfo{StageManager::StageNumber});
                ++it->_isChallenge_Count;
            }
            stage->ShowFailPopup();
        }
    } else {
        gravityTime += engine::Time::deltaTime();
        if (gravityTime > kGravityHintTime) {
            gravityTime = 0;
            if (!stage->IsTutorialActive()) board->ShowGravity();
        }
        if (isShuffle) {
            if (!board->ShuffleOn) AfterShuffle();
        } else if (blocks->IsSwapEnd()) {
            SwapEnded();
        } else if (retryAutoMove && blocks->IsMovingEnd() && blocks->SwapCount() == 0) {
            retryAutoMove = false;
            hintInfo = HintSearch(*blocks, *board).TrySwaps();
            if (hintInfo) {
                PlayHintMove();
            } else {
                isShuffle = true;
                board->SetShuffleTile();
            }
        }
    }
    if (StateTime > kHintTime && hintInfo) {
        if (!stage->IsTutorialActive()) ShowHint();
        StateTime = 0;
    }
    StateTime += engine::Time::deltaTime();
}

void WaitUserInputLogic::AfterShuffle() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    blocks->IsSwapAble = true;
    hintInfo = blocks->HintCheck();
    isShuffle = false;
    const bool match = blocks->PopCheck(false);
    blocks->ClearPopCondition();
    if (match) {
        hintInfo.reset();
        LogicManager::Switch<PopLogic>();
        return;
    }
    if (stage->PreMoveCount > 0 || stage->IsStageClear()) {
        if (EditorAutoModeControll::_isAutoMode) PlayHintMove();
        return;
    }
    stage->ShowFailPopup();
}

void WaitUserInputLogic::SwapEnded() {
    auto* stage = StageManager::GetInstance();
    auto* blocks = BlockManager::GetInstance();
    if (blocks->IsCombineBlocks()) {
        ObstacleLogic::ObstacleActive = false;
        stage->Move();
        LogicManager::Switch<CombineBombLogic>();
    } else if (blocks->PopCheck(false)) {
        ObstacleLogic::ObstacleActive = false;
        stage->Move();
        blocks->ClearPopCondition();
        LogicManager::Switch<PopLogic>();
    } else {
        blocks->ClearPopCondition();
        blocks->ReverseSwap();
        // The automatic turn never waits on a move that came to nothing: it plays the first swap of the
        // window that really matches instead, once the pair is back.
        if (EditorAutoModeControll::_isAutoMode) retryAutoMove = true;
    }
}

void WaitUserInputLogic::ShowHint() {
    for (const auto& b : hintInfo->blocks)
        if (b && b->Tile()) b->SetAnimTrigger("Hint");
    if (isHintShow) return;
    isHintShow = true;
    OutlineHint();
}

void WaitUserInputLogic::OutlineHint() {
    auto* particles = ParticleManager::GetInstance();
    auto* board = TileManager::GetInstance();
    if (!particles || !board) return;
    const HintInfo& hint = *hintInfo;
    auto neighbour = [board](const GameBlock* b, EDirection d) -> GameTile* {
        return b->Tile() ? board->GetTileOrNull(b->Tile()->Matrix() + DirectionStep(d)) : nullptr;
    };
    auto outline = [&](GameBlock* b, EDirection d) {
        if (engine::GameObject* p = particles->CreateParticles(b->transform(), d)) _hintParticles.emplace_back(p);
    };
    GameBlock* centre = hint.centerBlock.get();
    if (hint.IsCombine()) {
        for (const auto& ref : hint.blocks)
            if (GameBlock* b = ref.get(); b && b->Tile())
                for (EDirection d : kSides) {
                    GameTile* n = neighbour(b, d);
                    if (!(n && InGroup(hint, n->NormalBlock()))) outline(b, d);
                }
        return;
    }
    for (const auto& ref : hint.blocks) {
        GameBlock* b = ref.get();
        if (!b || !b->Tile() || b == hint.moveBlock.get()) continue;
        for (EDirection d : kSides) {
            if (b == centre && d == hint.centerBlockDirection) continue;
            GameTile* n = neighbour(b, d);
            if (!n || (!InGroup(hint, n->NormalBlock()) && n->NormalBlock() != centre)) outline(b, d);
        }
    }
    if (!centre || !centre->Tile()) return;
    for (EDirection d : kSides) {
        GameTile* n = neighbour(centre, d);
        if (d != hint.centerBlockDirection && n && InGroup(hint, n->NormalBlock())) continue;
        outline(centre, d);
    }
}

void WaitUserInputLogic::Exit() {
    if (auto* stage = StageManager::GetInstance()) stage->HideHand();
    StateTime = 0;
    if (hintInfo)
        for (const auto& b : hintInfo->blocks)
            if (b && b->Tile()) b->SetAnimTrigger("Move");
    if (auto* particles = ParticleManager::GetInstance())
        for (const auto& p : _hintParticles)
            if (p) particles->DestroyParticle(p.get());
    _hintParticles.clear();
    if (auto* blocks = BlockManager::GetInstance()) blocks->IsSwapAble = false;
}
