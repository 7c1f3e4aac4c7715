/*
 * Unpacks a stage record's parallel object arrays and its missions, and appends new objects in
 * packed form. Objects takes its bound from ObjectCount, so it stays within the shortest array.
 */
#include "core/StageMapData.h"

#include <algorithm>

namespace stagedata {

size_t ObjectCount(const StageMapData& data) {
    const size_t n = std::min({data.object_XY.size(), data.object_EtcID.size(), data.object_ColorHp.size()});
    for (size_t i = 0; i < n; ++i)
        if (data.object_XY[i] == kEndOfObjects || data.object_EtcID[i] == kEndOfObjects ||
            data.object_ColorHp[i] == kEndOfObjects)
            return i;
    return n;
}

std::vector<StageObject> Objects(const StageMapData& data) {
    const size_t n = ObjectCount(data);
    std::vector<StageObject> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i)
        out.push_back(UnpackObject(data.object_XY[i], data.object_EtcID[i], data.object_ColorHp[i]));
    return out;
}

// Keep hp below 100: colour 2 with hp 5 packs to 205, but hp 100 would read back as colour 3 with
// hp 0. Records appended after a stored -1 are not reached by Objects.
void AddObject(StageMapData& data, engine::Vector2Int cell, EID id, int etc, int color, int hp) {
    data.object_XY.push_back(PackCell(cell));
    data.object_EtcID.push_back(PackEtcId(etc, id));
    data.object_ColorHp.push_back(PackColorHp(color, hp));
}

std::vector<PackedKind> Missions(const StageMapData& data) {
    std::vector<PackedKind> out;
    for (int m : data.missions)
        if (m != kNoMission) out.push_back(UnpackKind(m));
    return out;
}

EID FirstMissionId(const StageMapData& data) {
    if (data.missions.empty() || data.missions.front() == kNoMission) return EID::NONE;
    return UnpackKind(data.missions.front()).id;
}

}  // namespace stagedata
