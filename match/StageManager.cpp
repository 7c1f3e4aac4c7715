/*
 * Loads a stage and answers questions about its missions. Init clears the state and wires the
 * stage end, GameStart then fills stageInfo from the record and derives the score thresholds, the
 * moves left and the shown counts, and Move takes one move at a time. Mission counts exist twice:
 * stageInfo holds the true remainder, which the queries read, while uiMissionCounts holds what the
 * display shows and may lag behind while a flight is in the air.
 */
#include "match/StageManager.h"

#include <algorithm>

#include "board/TileManager.h"
#include "core/DataContainer.h"
#include "match/GameUI.h"
#include "match/TutorialController.h"

void StageManager::Init() {
    stageInfo = StageInfo{};
    uiMissionCounts.clear();
    PreScore = 0;
    ComboCount = 0;
    VictoryLogicShow = false;
    BonusBombSettingEnd = false;
    VictoryPopupShow = false;
    GameClear = false;
    IsShowFiveCount = false;
    clearBombSpecials = -1;
    movesPlayed = 0;
    collectIDs = {EID::NORMAL,         EID::GOLD,          EID::ACTINIARIA,   EID::BIG_SIDE,
                  EID::BIG_SIDE_COLOR, EID::CLAM,          EID::DROP_RELIC1,  EID::DROP_RELIC2,
                  EID::DROP_RELIC3,    EID::GIFTBOX,       EID::GLASS_COLOR,  EID::RELIC_IN_INVISIBLE_BOX,
                  EID::TABLET,         EID::TIMEBOMB_ICE,  EID::TIMEBOMB_LAVA, EID::TURN_BOX};
    WireStageEnd();
    if (tutorialController) tutorialController->Init();
}

void StageManager::Clear() {
    CollectAnimCount = 0;
    // Ends a BonusRoutine still running, which would otherwise go on taking moves and firing
    // missiles.
    StopAllCoroutines();
    stageInfo = StageInfo{};
    uiMissionCounts.clear();
    VictoryPopupShow = false;
    GameClear = false;
    scoreLevel = 0;
    stageFailNumber = 0;
    if (auto* ui = GameUI::GetInstance()) ui->SetActiceFalse();
}

void StageManager::GameStart() {
    ComboCount = 0;
    // A stage read twice without Init in between starts from an empty record, not a doubled one.
    stageInfo = StageInfo{};
    auto* data = DataContainer::GetInstance();
    if (const StageMapData* record = data ? data->GetMapDataOrNULL(isEditorMode ? -1 : StageNumber) : nullptr) {
        const int m = record->moveCount;
        stageInfo.moveCount = m;
        maxScore = 800 * m;
        maxScoreCache = maxScore > 0 ? 1.f / float(maxScore) : 0.f;  // the reader refuses stages without moves
        // With 25 moves the stars come at 5000, 10000 and 15000 points and maxScore is 20000.
        star1Score = 200 * m;
        star2Score = 400 * m;
        star3Score = 600 * m;
        for (int v : record->basicBlocks) {
            const auto k = stagedata::UnpackKind(v);
            stageInfo.AddBasicBlock(BlockInfo(k.id, k.color, 1, 0), float(k.amount));
        }
        for (const auto& k : stagedata::Missions(*record)) stageInfo.AddMissions(MissionKind(k.id, k.color, k.amount));
    }
    PreScore = 0;
    PreMoveCount = stageInfo.moveCount;
    uiMissionCounts.clear();
    // Entry i must stay the count of mission i, as CollectMovingMissionItem and SetUI use the same
    // index for both.
    for (const MissionKind& mission : stageInfo.GetMissions()) uiMissionCounts.push_back(mission.count);
    SetUI();
}

void StageManager::Move() {
    --PreMoveCount;
    // Counted apart from PreMoveCount, which bonus missiles and added moves also change.
    ++movesPlayed;
    if (auto* board = TileManager::GetInstance()) board->SetDropRelicCount(board->GetDropRelicCount() + 1);
    SetUI();
}

int StageManager::GetMissionCount(EID id) const {
    int count = 0;
    for (const MissionKind& mission : stageInfo.GetMissions())
        if (mission.ID == id) count = mission.count;
    return count;
}

bool StageManager::IsMissionBeing(EID id) const {
    const auto& missions = stageInfo.GetMissions();
    return std::any_of(missions.begin(), missions.end(), [id](const MissionKind& m) { return m.ID == id; });
}

bool StageManager::IsMissionClear(EID id) const {
    const auto& missions = stageInfo.GetMissions();
    // One done mission is enough: red done and blue open still gives true for NORMAL.
    return std::any_of(missions.begin(), missions.end(),
                       [id](const MissionKind& m) { return m.ID == id && m.IsDone(); });
}

bool StageManager::IsStageClear() const {
    const auto& missions = stageInfo.GetMissions();
    // The true counts are read, so this can hold while the last flight is still in the air.
    return std::all_of(missions.begin(), missions.end(), [](const MissionKind& m) { return m.IsDone(); });
}
