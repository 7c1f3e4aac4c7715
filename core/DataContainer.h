#pragma once
// TEMPORARY stand-in until the data container lands from the stage-data branch; removed at that merge.
#include <map>

#include "core/BlockProperty.h"
#include "core/Singleton.h"
#include "core/StageMapData.h"

class DataContainer : public Singleton<DataContainer> {
public:
    std::map<int, StageMapData> _mapData;
    std::map<int, BlockProperty> _obstacleData;
    StageMapData _editMapdata, _baseMapdata;

    StageMapData* GetMapDataOrNULL(int stageNum) {
        if (auto it = _mapData.find(stageNum); it != _mapData.end()) return &it->second;
        return stageNum == -1 ? &_editMapdata : &_baseMapdata;
    }
    const BlockProperty* GetObstacleDataOrNULL(int id) const {
        auto it = _obstacleData.find(id);
        return it == _obstacleData.end() ? nullptr : &it->second;
    }
};
