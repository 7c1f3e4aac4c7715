#pragma once
// The stage in play: its record turned into moves, spawn mix and missions, the score thresholds of the
// stars, the combo count, and the reports that board and block code send up (points, collected mission
// objects, the tutorial questions); the display it keeps up to date, the stage end and its popups.
#include <functional>
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "core/StagePort.h"
#include "match/StageInfo.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

class TutorialController;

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
    // Ends the editor's test play: the stage's state goes, and the next test play starts afresh (stars lit
    // and continues offered included).
    void Clear();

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
    void AddScore(int score) override;
    void ShowScoreText(int score, engine::Vector2Int matrix, EColor color) override;
    // An object of a mission's kind left the board: the first matching mission counts it.
    void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) override;
    bool IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const override;
    bool IsTutorialActive() const override;
    void TutorialConditionClear(ETutorialCondition condition) override;

    // ---- results ----
    // No shuffle made the board playable: the stage is lost.
    void GameOver() override;
    // The congratulation popup (or the editor's result): victory begins.
    void ShowVictoryPopup();
    // Every remaining move becomes a missile, 0.1 s apart; BonusBombSettingEnd once all are fired.
    void ShowBonusBomb();
    void ShowClearPopup();
    // No moves left: the buy-moves popup (or the editor's result).
    void ShowFailPopup();
    // A continue bought for gold: the price of this continue, its extra specials, and the board opens.
    void ContinueStage();
    void ShowFiveCountPopup();
    void SetShufflePopup();
    void ComboEnd();
    void GiveUpStage();
    // The stars the final score earns, at least one; unlike the bar, every threshold passed counts.
    int ResultStars() const;
    // The price of the next continue.
    int ContinuePrice() const;

    // Runs that end without a person (the automatic play from the command line) take the result here
    // instead of a popup that waits for one.
    struct StageResult {
        int stage = 0;
        bool won = false;
        int movesLeft = 0;
        int score = 0;
        int stars = 0;
        int movesPlayed = 0;
    };
    static inline std::function<void(const StageResult&)> onStageEnd;
    // The in-game play-test's step once a run has shown its end (a win at the result popup, a loss at the
    // continue offer): the same stage again, the next one, or the map, through the tip screen.
    void NextAutoRun(bool won);
    // Hears each play-test run's end first; true ends the play-test there (the command line plays once).
    static inline std::function<bool(const StageResult&)> onAutoRunEnd;

    // ---- moves and display ----
    // The add-moves popup's animation grants one move per call.
    void AddPreMoveCount();
    int ClearMoveCount = 0;  // the moves left when the congratulation popup opened
    int MovesPlayed() const { return movesPlayed; }
    int scoreLevel = 0;       // stars lit on the bar so far
    int stageFailNumber = 0;  // continues offered in this stage
    // Specials in view when the clear bombs last went off; -1 before the first round.
    int clearBombSpecials = -1;
    // Kinds whose collection flies to the display.
    std::vector<EID> collectIDs;
    // Refreshes the whole display; SetScoreUI only the score and its bar.
    void SetUI() override;
    void SetScoreUI();
    // A flight to mission `index` landed.
    void CollectMovingMissionItem(int index);
    void ShowCollectBlockAnim(EID id, EColor color, int value, int missionIndex, engine::Transform* startTransform);
    // Whether the current screen's share of the first mission is done.
    bool IsMissionClearInPreMap() const;
    // The counters that outlive a stage start again with every game scene.
    static void ResetSceneCounters();

    // ---- boosters (1 HAMMER, 2 CROSS, 3 BOMB, 4 COLOR) ----
    void ClickItemButton(int item);
    void CancelItem() override;
    void CloseItemPopup() override;

    // ---- tutorial pass-through (nothing without a tutorial controller) ----
    engine::Ptr<TutorialController> tutorialController;
    // The mission guide's end starts the stage's tutorial; the automatic play skips it.
    void TutorialStart();
    // The player's turn ended: the hand and the lit cells go.
    void HideHand();
    // Victory and the fail path end a tutorial still running, so the back key and the pause work again.
    void EndTutorial();

private:
    engine::Routine BonusRoutine();
    // Hands the clear bombs their way back into the cascade.
    void WireStageEnd();
    int movesPlayed = 0;
    StageInfo stageInfo;
};
