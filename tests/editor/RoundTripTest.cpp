#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/DataContainer.h"
#include "editor/EditorModel.h"
#include "EditorWorld.h"

namespace {

constexpr int kChunks = 12;

std::pair<int, int> Chunk(int i) {
    const int per = (DataContainer::kStageCount + kChunks - 1) / kChunks;
    return {1 + i * per, std::min(DataContainer::kStageCount, (i + 1) * per)};
}

using Object = std::tuple<int, int, int>;
// The editor writes objects in its own order (cells row by row, then big objects, barricades, tunnels and
// rails); neither reader gives the order a meaning, so records are compared with their objects sorted.
std::vector<Object> SortedObjects(const StageMapData& d) {
    std::vector<Object> out;
    for (size_t i = 0; i < d.object_XY.size(); ++i) out.emplace_back(d.object_XY[i], d.object_EtcID[i], d.object_ColorHp[i]);
    std::sort(out.begin(), out.end());
    return out;
}

// What differs between the stage's file and the record the editor writes from it, or empty.
std::string RoundTripFault(int stage) {
    DataContainer::GetInstance()->LoadMapData(stage);
    const StageMapData file = *DataContainer::GetInstance()->GetMapDataOrNULL(stage);
    EditorModel editor;
    if (!editor.MapSetting(stage)) return "not read";
    const StageMapData out = editor.Write();
    if (out.stageNum != file.stageNum) return "stageNum";
    if (out.moveCount != file.moveCount) return "moveCount";
    if (out.mapSize != file.mapSize) return "mapSize";
    if (out.basicBlocks != file.basicBlocks) return "basicBlocks";
    if (out.multimapOrder != file.multimapOrder) return "multimapOrder";
    if (out.tiles != file.tiles) return "tiles";
    if (out.missions != file.missions) return "missions";
    if (SortedObjects(out) != SortedObjects(file)) return "objects";
    if (!editor.ApplyData()) return "apply refused";
    return {};
}

class EditorRoundTripTest : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(EditorRoundTripTest, EveryStageReadIntoTheEditorWritesBackTheRecordItCameFrom) {
    EditorWorld world;
    const auto [from, to] = Chunk(GetParam());
    std::vector<std::string> faults;
    for (int stage = from; stage <= to; ++stage)
        if (std::string fault = RoundTripFault(stage); !fault.empty())
            faults.push_back("stage " + std::to_string(stage) + ": " + fault);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

INSTANTIATE_TEST_SUITE_P(Chunks, EditorRoundTripTest, ::testing::Range(0, kChunks));
