#pragma once
// What board and block code may see of the stage in play: the reports it makes (points, floating scores,
// collected mission objects, tutorial progress) and the questions it asks (the spawn draw, the missions,
// the tutorial's swap rule). The stage manager implements it, so board code never reaches into the match.
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector.h"

class StagePort : public Singleton<StagePort> {
public:
    // The stage chosen to play; set before the stage in play exists.
    static inline int StageNumber = 0;

    bool isEditorMode = false;
    EUseItem SelectItem = EUseItem::NONE;

    // A new block drawn by the spawn weights.
    virtual BlockInfo GetBlockInfo() const = 0;
    virtual int GetBlockColorCount() const = 0;
    // The distinct colours of the spawn mix's plain entries.
    virtual const std::vector<EColor>& GetBlockColors() const = 0;
    virtual bool IsMissionBeing(EID id) const = 0;
    // The remaining count of the last mission of a kind, 0 when there is none.
    virtual int GetMissionCount(EID id) const = 0;
    // Some mission of the kind is done.
    virtual bool IsMissionClear(EID id) const = 0;
    // Every mission is done (also when there is none).
    virtual bool IsStageClear() const = 0;

    virtual void AddScore(int score) = 0;
    virtual void ShowScoreText(int score, engine::Vector2Int matrix, EColor color) = 0;
    virtual void CollectMission(EID id, EColor color, engine::Transform* startTransform, int value) = 0;

    virtual bool IsSwapAbleInTuto(engine::Vector2Int position, EDirection direction) const = 0;
    virtual bool IsTutorialActive() const = 0;
    virtual void TutorialConditionClear(ETutorialCondition condition) = 0;

    // Booster use: refresh the display's counts, drop the selection, close the booster popup.
    virtual void SetUI() = 0;
    virtual void CancelItem() = 0;
    virtual void CloseItemPopup() = 0;
};
