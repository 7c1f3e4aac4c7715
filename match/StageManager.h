#pragma once
// Minimal stand-in for the stage in play: only the statics, fields and calls that the board and block
// code reads today. The stage-in-play work replaces it (moves, score, stars, missions, popups).
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

class StageManager : public Singleton<StageManager> {
public:
    static inline int StageNumber = 0;
    static inline int CollectAnimCount = 0;

    bool isEditorMode = false;
    EUseItem SelectItem = EUseItem::NONE;

    void Init();
    // Reads the spawn weights and mission kinds of the stage record.
    void GameStart();

    // A new block drawn by the spawn weights; a NORMAL-free mix yields no NORMAL ever.
    BlockInfo GetBlockInfo() const;
    int GetBlockColorCount() const;
    bool IsMissionBeing(EID id) const;

    int PreScore = 0;  // the score

    // Reports from the board and the blocks; only the score is kept yet.
    void AddScore(int score) { PreScore += score; }
    void ShowScoreText(int score, engine::Vector2Int matrix, EColor color) { (void)score, (void)matrix, (void)color; }
    void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) {
        (void)id, (void)color, (void)startTransform, (void)value;
    }
    bool IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const {
        (void)position, (void)direction;
        return true;
    }
    bool IsTutorialActive() const { return false; }
    // Booster use: the display's counts, the selection (outlines off) and the booster popup.
    void SetUI() {}
    void CancelItem() { SelectItem = EUseItem::NONE; }
    void CloseItemPopup() {}
    void TutorialConditionClear(ETutorialCondition condition) { (void)condition; }

private:
    struct SpawnEntry {
        BlockInfo info;
        float weight = 0;
    };
    std::vector<SpawnEntry> basicBlocks;
    std::vector<EID> missionIds;
    int moveCount = 0;
};
