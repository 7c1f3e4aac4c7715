#pragma once
// A headless game scene for benchmarks, with one stage record filed in its data container; the board is
// not built yet.
#include "core/DataContainer.h"
#include "core/DynamicObjectPool.h"
#include "core/StageMapData.h"
#include "match/StageManager.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"
#include "scenes/GameScene.h"

namespace bench {

struct BenchScene {
    engine::Harness harness;
    scenes::GameBoardScene objects;
    explicit BenchScene(const StageMapData& stage) {
        scenes::RegisterGameTemplates();
        objects = scenes::BuildGameBoardScene(false);
        auto* data = engine::GameObject::Create("Don'tDestroy")->AddComponent<DataContainer>();
        data->LoadObstacleData();
        *data->GetMapDataOrNULL(stage.stageNum) = stage;
        StageManager::StageNumber = stage.stageNum;
        objects.pool->Init();
    }
};

}  // namespace bench
