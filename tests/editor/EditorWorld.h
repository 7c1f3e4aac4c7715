#pragma once
// A world with the data container the editor reads from: the block table and the base stage loaded.
#include "core/DataContainer.h"
#include "platform/core/GameObject.h"
#include "platform/testing/Harness.h"

struct EditorWorld {
    EditorWorld() {
        data = engine::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
        data->LoadBaseMapData();
        data->LoadObstacleData();
    }
    engine::Harness harness;
    DataContainer* data = nullptr;
};
