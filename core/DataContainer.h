#pragma once
// Run-long cache of the stage files, the block property table and the tutorial files.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/BlockProperty.h"
#include "core/Singleton.h"
#include "core/StageMapData.h"
#include "core/TutorialData.h"

class DataContainer : public Singleton<DataContainer> {
public:
    static constexpr int kStageCount = 701;
    static constexpr int kEditStage = -1;
    static constexpr int kBaseStage = -2;

    // Loads the base stage, the block table, the stage currentStage (when given), the tutorials and the
    // first mission of stages 1 to 701, which reads and caches every stage file.
    void InitData(std::optional<int> currentStage = std::nullopt);

    void LoadBaseMapData();
    void LoadObstacleData();
    void LoadMapData(int stageNumber);
    void LoadTutoData();
    void SaveMissionID();

    // The record of stageNum: the cached one; -1 the edit stage; any other number a record of its own with
    // the base stage's content. The container owns it; callers may change it in place.
    StageMapData* GetMapDataOrNULL(int stageNum);
    // The row of a kind, or null for plain and special blocks.
    const BlockProperty* GetObstacleDataOrNULL(int id) const;
    const BlockProperty* GetObstacleDataOrNULL(EID id) const { return GetObstacleDataOrNULL(ToInt(id)); }
    int GetTutorialNumber(int stageNum) const;
    const PracticeTutorialDataList* GetTutorialDataListOrNull(int stageNum) const;

    void SetFirstMapData(const StageMapData& data) { _firstMapdata = data; }
    const StageMapData& GetFirstMapData() const { return _firstMapdata; }
    // Makes record (one that GetMapDataOrNULL handed out) the edit stage; any other record is copied.
    void SetEditMapData(StageMapData* record);
    // Writes the record as "<stageNum:D4>.json" in the working directory; false (logged) on failure.
    bool SaveMapData(const StageMapData& mapData);

    // Entry i: the kind of the first mission of stage i + 1, -1 for none.
    std::vector<int> missionID;

    // The base stage used when Base_Mapdata is missing or unsound: one full screen of five colours.
    static StageMapData BuiltInBaseStage();

private:
    bool Owns(const StageMapData* record) const;
    void CacheBaseCopy(int stageNumber);

    std::map<int, std::unique_ptr<StageMapData>> _mapData;
    std::map<EID, BlockProperty> _obstacleData;
    std::map<int, TutoData> _tutoData;
    std::map<int, PracticeTutorialDataList> _pracTutoData;
    StageMapData _editOwn;
    StageMapData* _editMapdata = &_editOwn;
    StageMapData _baseMapdata;
    StageMapData _firstMapdata;
    // Stages asked for but never cached get their own copy of the base, so changes stay with them.
    std::map<int, std::unique_ptr<StageMapData>> _uncachedCopies;
};
