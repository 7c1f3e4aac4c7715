// How the stage in play ends: victory with its bonus missiles and result, the fail path with its
// continues, and the messages of the turn (few moves, shuffle, combo).
#include <algorithm>

#include "blocks/BlockManager.h"
#include "core/PlayerData.h"
#include "core/SoundManager.h"
#include "match/EditorAutoModeControll.h"
#include "match/EditorResults.h"
#include "match/GameUI.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "match/states/PopLogic.h"
#include "platform/core/Log.h"

namespace {

void PlayClip(const engine::AudioClip* SoundManager::*clip) {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

// In the editor's test play the editor shows the end; true when it took it.
bool ToEditor(bool isEditorMode, void (EditorResults::*show)()) {
    // Editor mode without a current editor gives false, so the caller goes on with the normal end.
    EditorResults* editor = isEditorMode ? EditorResults::Current() : nullptr;
    if (editor) (editor->*show)();
    return editor != nullptr;
}

}  // namespace

// BlockManager must exist by the time Init calls this, or clearBombsEnd is not set and the clear
// bombs get no way back to PopLogic.
void StageManager::WireStageEnd() {
    if (auto* blocks = BlockManager::GetInstance()) blocks->clearBombsEnd = [] { LogicManager::Switch<PopLogic>(); };
}

int StageManager::ResultStars() const {
    // With 25 moves, 12000 points give 2 stars and 300 points still give 1.
    const int stars = PreScore >= star3Score ? 3 : PreScore >= star2Score ? 2 : PreScore >= star1Score ? 1 : 0;
    return std::max(stars, 1);
}

// ---- victory ----

void StageManager::ShowVictoryPopup() {
    EndTutorial();
    // Kept now, because the bonus missiles run PreMoveCount down to zero.
    ClearMoveCount = PreMoveCount;
    if (ToEditor(isEditorMode, &EditorResults::ShowVictoryPopup)) return;
    if (auto* ui = GameUI::GetInstance()) {
        ui->ShowVictoryPopup();
    } else if (auto* blocks = BlockManager::GetInstance()) {
        // Without a display the clear bombs start directly, so the victory does not wait for a
        // popup.
        blocks->ShowClearBomb();
    }
}

void StageManager::ShowBonusBomb() { StartCoroutine(BonusRoutine()); }

engine::Routine StageManager::BonusRoutine() {
    // Five moves left fire five missiles in about 0.5 s; with none left the flag is set straight
    // away. movesPlayed stays as it is, since these are not the player's moves.
    while (PreMoveCount > 0) {
        --PreMoveCount;
        SetUI();
        auto* ui = GameUI::GetInstance();
        const engine::Vector3 from = ui ? GameUI::ToWorld(ui->GetMoveCountTransform()) : engine::Vector3{};
        if (auto* blocks = BlockManager::GetInstance()) blocks->CreateChangeBlockMissile(from);
        co_await engine::WaitForSeconds(0.1f);
    }
    BonusBombSettingEnd = true;
}

void StageManager::ShowClearPopup() {
    auto* player = PlayerData::GetInstance();
    // Replaying an earlier stage must not lower the level reached: winning stage 3 at level 10
    // changes nothing.
    if (player && player->PresentLevel() < StageNumber) player->SetPresentLevel(StageNumber);
    // A listener takes the result in place of the popup and the automatic next run.
    if (onStageEnd) {
        onStageEnd({StageNumber, true, ClearMoveCount, PreScore, ResultStars(), movesPlayed});
        return;
    }
    if (auto* ui = GameUI::GetInstance()) ui->ShowClearPopup(ResultStars());
    if (EditorAutoModeControll::_isAutoMode) NextAutoRun(true);
}

void StageManager::NextAutoRun(bool won) {
    const StageResult result{StageNumber, won, won ? ClearMoveCount : PreMoveCount, PreScore, won ? ResultStars() : 0,
                             movesPlayed};
    engine::Debug::Log("play-test: stage ", StageNumber, won ? " won, " : " lost, ", result.movesLeft,
                       " moves left, score ", PreScore);
    // Asked before the counters change, so a true answer leaves NowCount, the list and StageNumber
    // as they were.
    if (onAutoRunEnd && onAutoRunEnd(result)) return;
    using Auto = EditorAutoModeControll;
    auto* ui = GameUI::GetInstance();
    if (Auto::NowCount < Auto::TestCount) {
        ++Auto::NowCount;
    } else {
        Auto::NowCount = 0;
        auto& list = Auto::TestStageList;
        // A list of one is only a starting point: the stages after it follow by number.
        if (list.size() == 1) {
            ++StageNumber;
        } else {
            auto it = std::find(list.begin(), list.end(), StageNumber);
            // With 3, 8, 12 in the list, 8 is followed by 12; after 12, or from a stage not
            // listed, the list is emptied and MainScene is called for.
            if (it == list.end() || it + 1 == list.end()) {
                list.clear();
                if (ui) ui->CallLoadingTutorialPop("MainScene", 100);
                return;
            }
            StageNumber = *(it + 1);
        }
    }
    // Repeats and new stages take the same way: GameScene is called for again with StageNumber as
    // set above.
    if (ui) ui->CallLoadingTutorialPop("GameScene", 0);
}

// ---- the fail path ----

void StageManager::ShowFailPopup() {
    EndTutorial();
    if (ToEditor(isEditorMode, &EditorResults::ShowFailPopup)) return;
    if (onStageEnd) {
        onStageEnd({StageNumber, false, PreMoveCount, PreScore, 0, movesPlayed});
        return;
    }
    if (auto* ui = GameUI::GetInstance()) ui->ShowFailPopup(stageFailNumber);
}

void StageManager::GameOver() {
    EndTutorial();
    engine::Debug::Log("stage ", StageNumber, ": game over, no arrangement of the board has a move");
    if (ToEditor(isEditorMode, &EditorResults::ShowFailPopup)) return;
    if (onStageEnd) {
        onStageEnd({StageNumber, false, PreMoveCount, PreScore, 0, movesPlayed});
        return;
    }
    if (auto* ui = GameUI::GetInstance()) ui->ShowMissionFail();
}

int StageManager::ContinuePrice() const { return stageFailNumber <= 0 ? 500 : stageFailNumber == 1 ? 700 : 900; }

void StageManager::ContinueStage() {
    auto* player = PlayerData::GetInstance();
    if (!player) return;
    // Taken before stageFailNumber rises: the price is 500 at 0, 700 at 1 and 900 from 2 on.
    const int price = ContinuePrice();
    if (player->Gold() >= price) {
        player->SetGold(player->Gold() - price);
        auto* blocks = BlockManager::GetInstance();
        if (blocks) blocks->IsSwapAble = true;
        if (auto* ui = GameUI::GetInstance()) ui->ShowAddMoveCountPopup();
        // The extras follow the same count: none at 0, a RHOMBUS at 1, and a COLOR_BOMB as well
        // from 2 on.
        if (blocks && stageFailNumber >= 1) blocks->SetBlockToItem(EID::RHOMBUS);
        if (blocks && stageFailNumber >= 2) blocks->SetBlockToItem(EID::COLOR_BOMB);
        PlayClip(&SoundManager::GetFiveCount);
    }
    ++stageFailNumber;
}

// ---- messages of the turn ----

void StageManager::ShowFiveCountPopup() {
    // Shown once per stage, until Init clears the flag, and not in editor mode.
    if (IsShowFiveCount || isEditorMode) return;
    PlayClip(&SoundManager::ShowFiveCount);
    if (auto* ui = GameUI::GetInstance()) ui->ShowFiveCountPopup();
    IsShowFiveCount = true;
}

void StageManager::SetShufflePopup() {
    if (auto* ui = GameUI::GetInstance()) ui->ShowShufflePopup();
}

void StageManager::ComboEnd() {
    if (auto* ui = GameUI::GetInstance()) ui->ShowComboPopup(ComboCount);
    // Reset only after the popup has received the count.
    ComboCount = 0;
}

void StageManager::GiveUpStage() {
    // Only the music is paused here; the stage's state stays as it is.
    if (auto* sound = SoundManager::GetInstance()) sound->PauseBGM();
}
