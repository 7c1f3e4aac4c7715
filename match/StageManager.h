#pragma once
// The stage in play: its record turned into moves, spawn mix and missions, the score thresholds of the
// stars, the combo count, and the reports that board and block code send up (points, collected mission
// objects, the tutorial questions). Popups, the display and the stage end are not built yet.
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "core/StagePort.h"
#include "match/StageInfo.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

// StageNumber, isEditorMode and SelectItem live in the port, where the board reads them.
class StageManager : public Singleton<StageManager, StagePort> {
public:
    static constexpr int TotalStage = 500;
    static inline int CollectAnimCount = 0;

    int PreScore = 0;      // the score
    int PreMoveCount = 0;  // the moves left
    int ComboCount = 0;    // matches found since the player last acted

    // Flags of the stage end, in the order they are set, and the few-moves warning.
    bool VictoryLogicShow = false;
    bool BonusBombSettingEnd = false;
    bool VictoryPopupShow = false;
    bool GameClear = false;
    bool IsShowFiveCount = false;

    // Score thresholds, from the stage's moves.
    int maxScore = 0;
    float maxScoreCache = 0;
    int star1Score = 0;
    int star2Score = 0;
    int star3Score = 0;

    // The count shown for each mission, in mission order.
    std::vector<int> uiMissionCounts;

    // ---- stage life ----
    void Init();
    // Reads the stage record (the edit stage -1 in editor mode) into the stage in play.
    void GameStart();

    // ---- the spawn mix ----
    BlockInfo GetBlockInfo() const override { return stageInfo.GetRandomBlock(); }
    int GetBlockColorCount() const override { return stageInfo.GetColorCount(); }
    const std::vector<EColor>& GetBlockColors() const override { return stageInfo.Colors(); }
    const StageInfo& GetStageInfo() const { return stageInfo; }

    // ---- moves ----
    // One move taken; it also counts towards the next DROP_RELIC3.
    void Move();

    // ---- missions ----
    std::vector<MissionKind>& GetMissions() { return stageInfo.GetMissions(); }
    const std::vector<MissionKind>& GetMissions() const { return stageInfo.GetMissions(); }
    // The remaining count of the last mission of a kind, 0 when there is none.
    int GetMissionCount(EID id) const override;
    bool IsMissionBeing(EID id) const override;
    // Some mission of the kind is done.
    bool IsMissionClear(EID id) const override;
    // Every mission is done (also when there is none).
    bool IsStageClear() const override;

    // ---- reports from the board and the blocks ----
    void AddScore(int score) override { PreScore += score; }
    void ShowScoreText(int score, engine::Vector2Int matrix, EColor color) override {
        (void)score, (void)matrix, (void)color;
    }
    // An object of a mission's kind left the board: the first matching mission counts it.
    void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) override;
    bool IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const override {
        (void)position, (void)direction;
        return true;
    }
    bool IsTutorialActive() const override { return false; }
    void TutorialConditionClear(ETutorialCondition condition) override { (void)condition; }
    // Booster use: the display's counts, the selection (outlines off) and the booster popup.
    void SetUI() override {}
    void CancelItem() override { SelectItem = EUseItem::NONE; }
    void CloseItemPopup() override {}

    // ---- what the popups call ----
    // A continue bought for gold: the moves and the help of this continue.
    void ContinueStage();
    // The add-moves popup's animation grants one move per call.
    void AddPreMoveCount();
    // The mission guide's end starts the stage's tutorial.
    void TutorialStart();

private:
    StageInfo stageInfo;
};
