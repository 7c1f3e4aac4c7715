/*
 * Loads the base stage, numbered stages, block table and tutorials through ResourceLoader and
 * keeps them for lookup. The base stage comes first because it stands in for a stage that is
 * missing or fails validation. Stage records are held by unique_ptr, so their addresses stay put
 * while the maps grow, and callers can edit them in place. The edit stage is a pointer, either to
 * the container's own record or to one of those it already holds.
 */
#include "core/DataContainer.h"

#include "core/BlockData.h"
#include "core/ResourceLoader.h"
#include "core/StageFile.h"
#include "platform/core/Log.h"

using engine::Debug::LogError;

namespace {
constexpr const char* kBaseResource = "MapData/Base_Mapdata";
constexpr const char* kBlockResource = "BlockData";
constexpr const char* kTutorialIndex = "PracticeTutorialData";
}  // namespace

// LoadBaseMapData has to run before any stage is loaded, since CacheBaseCopy copies whatever
// _baseMapdata holds at that moment.
void DataContainer::InitData(std::optional<int> currentStage) {
    LoadBaseMapData();
    LoadObstacleData();
    if (currentStage) LoadMapData(*currentStage);
    LoadTutoData();
    SaveMissionID();
}

StageMapData DataContainer::BuiltInBaseStage() {
    using namespace stagedata;
    StageMapData d;
    d.stageNum = 0;
    d.moveCount = 20;
    d.mapSize = PackMapSize(1, 1);
    d.multimapOrder = {0};
    // 81 tiles are the 9 by 9 cells of one screen, stored row by row.
    d.tiles.assign(81, PackTile(ETileKind::NORMAL, EDirection::DOWN));
    for (int c = 0; c < 9; ++c) {
        d.tiles[size_t(c)] = PackTile(ETileKind::START, EDirection::DOWN);
        // The last row starts at index 72, so c = 0 to 8 marks tiles 72 to 80.
        d.tiles[size_t(c + 8 * 9)] = PackTile(ETileKind::END, EDirection::DOWN);
    }
    // Colours 0 to 4 are RED to PURPLE; ORANGE is left out.
    for (int color = 0; color < 5; ++color) d.basicBlocks.push_back(PackKind(20, EID::NORMAL, EColor(color)));
    d.missions = {PackKind(20, EID::NORMAL, EColor::RED)};
    return d;
}

void DataContainer::LoadBaseMapData() {
    auto loaded = ResourceLoader<StageMapData>::Load(kBaseResource);
    if (loaded.record && ValidateStageMapData(*loaded.record, kBaseResource)) {
        _baseMapdata = *loaded.record;
    } else {
        LogError(kBaseResource, loaded.status == LoadStatus::Missing ? " is missing" : " is unsound",
                 "; using the built-in base stage");
        _baseMapdata = BuiltInBaseStage();
    }
    // A separate record with the same content.
    _editOwn = _baseMapdata;
    // Also drops an earlier choice made through SetEditMapData.
    _editMapdata = &_editOwn;
}

void DataContainer::LoadObstacleData() {
    auto list = ResourceLoader<ObstacleDataList>::LoadResource(kBlockResource);
    if (!list) {
        LogError(kBlockResource, " is missing or unreadable; every kind takes the plain-block properties");
        return;
    }
    FillBlockTable(*list, _obstacleData, kBlockResource);
}

void DataContainer::CacheBaseCopy(int stageNumber) {
    _mapData.emplace(stageNumber, std::make_unique<StageMapData>(_baseMapdata));
}

// Leaves a record for stageNumber in the cache on every path that returns: the file's own or a
// copy of the base. A missing file is replaced without a log line here, an unsound one with an
// error. A cached stage is not read again, which preserves changes made in place.
void DataContainer::LoadMapData(int stageNumber) {
    if (_mapData.count(stageNumber)) return;  // first load wins
    const std::string name = NumberedResource("MapData/", stageNumber);
    auto loaded = ResourceLoader<StageMapData>::Load(name);
    if (loaded.status == LoadStatus::Missing) {
        CacheBaseCopy(stageNumber);
        return;
    }
    if (!loaded.record || !ValidateStageMapData(*loaded.record, name, stageNumber)) {
        LogError(name, ": stage ", stageNumber, " is played as the base stage");
        CacheBaseCopy(stageNumber);
        return;
    }
    _mapData.emplace(stageNumber, std::make_unique<StageMapData>(std::move(*loaded.record)));
}

void DataContainer::LoadTutoData() {
    auto index = ResourceLoader<TutoDataList>::Load(kTutorialIndex);
    if (!index.record) {
        if (index.status == LoadStatus::Missing) engine::Debug::LogWarning(kTutorialIndex, " is missing; no tutorials");
        return;
    }
    // When two rows name the same stage, emplace keeps the first.
    for (const auto& row : index.record->tutoDatas) _tutoData.emplace(row.stage, row);
    for (const auto& [stage, row] : _tutoData) {
        // Stages can share a tutorial id, and its chapters are loaded once. After a failed load
        // the id is still absent, so the next stage with that id tries again.
        if (_pracTutoData.count(row.id)) continue;
        const std::string name = NumberedResource("PTutoData/TUTO", row.id);
        auto chapters = ResourceLoader<PracticeTutorialDataList>::Load(name);
        if (chapters.record) {
            _pracTutoData.emplace(row.id, std::move(*chapters.record));
        } else if (chapters.status == LoadStatus::Missing) {
            engine::Debug::LogWarning(name, " is missing; stage ", stage, " has no tutorial chapters");
        }
    }
}

void DataContainer::SaveMissionID() {
    missionID.assign(kStageCount, -1);
    for (int n = 1; n <= kStageCount; ++n) {
        LoadMapData(n);
        // Stages count from 1 and entries from 0: stage 1 goes to entry 0, stage 701 to entry 700.
        // The lookup by at() relies on LoadMapData having just left a record.
        missionID[size_t(n - 1)] = ToInt(stagedata::FirstMissionId(*_mapData.at(n)));
    }
}

StageMapData* DataContainer::GetMapDataOrNULL(int stageNum) {
    if (auto it = _mapData.find(stageNum); it != _mapData.end()) return it->second.get();
    if (stageNum == kEditStage) return _editMapdata;
    auto& copy = _uncachedCopies[stageNum];
    if (!copy) copy = std::make_unique<StageMapData>(_baseMapdata);
    return copy.get();
}

const BlockProperty* DataContainer::GetObstacleDataOrNULL(int id) const {
    auto it = _obstacleData.find(static_cast<EID>(id));
    return it == _obstacleData.end() ? nullptr : &it->second;
}

int DataContainer::GetTutorialNumber(int stageNum) const {
    auto it = _tutoData.find(stageNum);
    return it == _tutoData.end() ? -1 : it->second.id;
}

const PracticeTutorialDataList* DataContainer::GetTutorialDataListOrNull(int stageNum) const {
    const int number = GetTutorialNumber(stageNum);
    if (number < 0) return nullptr;
    auto it = _pracTutoData.find(number);
    return it == _pracTutoData.end() ? nullptr : &it->second;
}

// Compares addresses, not contents: an equal record held elsewhere is not owned.
bool DataContainer::Owns(const StageMapData* record) const {
    if (record == &_editOwn) return true;
    for (const auto& [n, r] : _mapData)
        if (r.get() == record) return true;
    for (const auto& [n, r] : _uncachedCopies)
        if (r.get() == record) return true;
    return false;
}

void DataContainer::SetEditMapData(StageMapData* record) {
    if (!record) {
        _editMapdata = &_editOwn;
    } else if (Owns(record)) {
        _editMapdata = record;
    } else {
        // A foreign record is copied because its owner may free it. Later edits to the caller's
        // record do not reach the edit stage.
        _editOwn = *record;
        _editMapdata = &_editOwn;
    }
}

bool DataContainer::SaveMapData(const StageMapData& mapData) {
    if (!ResourceLoader<StageMapDataList>::SaveMapInfo(WriteStageMapData(mapData), mapData.stageNum)) {
        LogError("stage ", mapData.stageNum, " was not saved; the old file is unchanged");
        return false;
    }
    return true;
}
