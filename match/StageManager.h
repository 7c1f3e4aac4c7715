#pragma once
// Minimal stand-in for the stage in play: only the statics, fields and calls that the board and block
// code reads today. The stage-in-play work replaces it (moves, score, stars, missions, popups).
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "core/StagePort.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

// StageNumber, isEditorMode and SelectItem live in the port, where the board reads them.
class StageManager : public Singleton<StageManager, StagePort> {
public:
    static inline int CollectAnimCount = 0;

    void Init();
    // Reads the spawn weights and mission kinds of the stage record.
    void GameStart();

    // A new block drawn by the spawn weights; a NORMAL-free mix yields no NORMAL ever.
    BlockInfo GetBlockInfo() const override;
    int GetBlockColorCount() const override;
    bool IsMissionBeing(EID id) const override;

    int PreScore = 0;  // the score

    // Reports from the board and the blocks; only the score is kept yet.
    void AddScore(int score) override { PreScore += score; }
    void ShowScoreText(int score, engine::Vector2Int matrix, EColor color) override {
        (void)score, (void)matrix, (void)color;
    }
    void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) override {
        (void)id, (void)color, (void)startTransform, (void)value;
    }
    bool IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const override {
        (void)position, (void)direction;
        return true;
    }
    bool IsTutorialActive() const override { return false; }
    void TutorialConditionClear(ETutorialCondition condition) override { (void)condition; }

private:
    struct SpawnEntry {
        BlockInfo info;
        float weight = 0;
    };
    std::vector<SpawnEntry> basicBlocks;
    std::vector<EID> missionIds;
    int moveCount = 0;
};
