#include "match/StageManager.h"

#include <algorithm>

#include "core/DataContainer.h"
#include "platform/math/Random.h"

void StageManager::Init() {
    basicBlocks.clear();
    missionIds.clear();
    moveCount = 0;
    PreScore = 0;
}

void StageManager::GameStart() {
    Init();
    auto* data = DataContainer::GetInstance();
    const StageMapData* record = data ? data->GetMapDataOrNULL(isEditorMode ? -1 : StageNumber) : nullptr;
    if (!record) return;
    moveCount = record->moveCount;
    for (int v : record->basicBlocks) {
        const auto k = stagedata::UnpackKind(v);
        basicBlocks.push_back({BlockInfo(k.id, k.color, 1, 0), float(k.amount)});
    }
    for (const auto& m : stagedata::Missions(*record)) missionIds.push_back(m.id);
}

BlockInfo StageManager::GetBlockInfo() const {
    if (basicBlocks.empty()) return BlockInfo(EID::NONE, EColor::NONE, 1, 0);
    float sum = 0;
    std::vector<EColor> colors;
    for (const auto& e : basicBlocks) {
        sum += e.weight;
        if (e.info.ID == EID::NORMAL && std::find(colors.begin(), colors.end(), e.info.color) == colors.end())
            colors.push_back(e.info.color);
    }
    const float r = engine::Random::Range(0.f, sum);
    float running = 0;
    const SpawnEntry* chosen = &basicBlocks.back();
    for (const auto& e : basicBlocks) {
        running += e.weight;
        if (r <= running) {
            chosen = &e;
            break;
        }
    }
    BlockInfo out = chosen->info;
    switch (out.ID) {
        case EID::NORMAL: case EID::HORIZONTAL: case EID::VERTICAL: case EID::RHOMBUS: case EID::X:
        case EID::GLASS_COLOR: case EID::TIMEBOMB_ICE: case EID::TIMEBOMB_LAVA: case EID::GIFTBOX:
        case EID::CHAMELEON:
            if (!colors.empty()) out.color = colors[size_t(engine::Random::Range(0, int(colors.size())))];
            break;
        default: break;
    }
    if (out.ID == EID::TIMEBOMB_ICE || out.ID == EID::TIMEBOMB_LAVA)
        out.ETC = (moveCount >= 5 && moveCount <= 9) ? moveCount + 2 : 16 - (50 - moveCount) / 10;
    return out;
}

int StageManager::GetBlockColorCount() const {
    std::vector<EColor> colors;
    for (const auto& e : basicBlocks)
        if (e.info.ID == EID::NORMAL && std::find(colors.begin(), colors.end(), e.info.color) == colors.end())
            colors.push_back(e.info.color);
    return int(colors.size());
}

bool StageManager::IsMissionBeing(EID id) const {
    return std::find(missionIds.begin(), missionIds.end(), id) != missionIds.end();
}
