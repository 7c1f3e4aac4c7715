/*
 * Builds the weighted mix of new blocks and draws from it. AddBasicBlock collects the entries and
 * their distinct plain colours; GetRandomBlock picks an entry by weight, then gives colourable
 * kinds a colour from that list.
 */
#include "match/StageInfo.h"

#include <algorithm>

#include "platform/math/Random.h"

namespace {

bool TakesStageColour(EID id) {
    switch (id) {
        case EID::NORMAL: case EID::HORIZONTAL: case EID::VERTICAL: case EID::RHOMBUS: case EID::X:
        case EID::GLASS_COLOR: case EID::TIMEBOMB_ICE: case EID::TIMEBOMB_LAVA: case EID::GIFTBOX:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

}  // namespace

void StageInfo::AddBasicBlock(const BlockInfo& info, float weight) {
    basicBlocks.emplace_back(info, weight);
    if (info.ID == EID::NORMAL && std::find(colors.begin(), colors.end(), info.color) == colors.end())
        colors.push_back(info.color);
}

// Integer division makes steps of ten moves: 30 moves give 14 turns, 25 also 14, while 7 falls in
// the short range and gives 9.
int StageInfo::TimeBombTurns(int moves) { return moves >= 5 && moves <= 9 ? moves + 2 : 16 - (50 - moves) / 10; }

BlockInfo StageInfo::GetRandomBlock() const {
    if (basicBlocks.empty()) return BlockInfo(EID::NORMAL, EColor::RED, 1, 0);
    float sum = 0;
    for (const auto& e : basicBlocks) sum += e.second;
    const float r = engine::Random::Range(0.f, sum);
    float running = 0;
    const BlockInfo* chosen = &basicBlocks.back().first;
    for (const auto& [info, weight] : basicBlocks) {
        running += weight;
        // Weights 3 and 1 sum to 4: an r of 2.5 picks the first entry, 3.5 the second.
        if (r <= running) {
            chosen = &info;
            break;
        }
    }
    BlockInfo out = *chosen;
    if (TakesStageColour(out.ID)) {
        // Each listed colour is equally likely, so the weight of a plain entry does not favour its
        // own colour.
        if (!colors.empty()) out.color = colors[size_t(engine::Random::Range(0, int(colors.size())))];
    }
    if (out.ID == EID::TIMEBOMB_ICE || out.ID == EID::TIMEBOMB_LAVA) out.ETC = TimeBombTurns(moveCount);
    return out;
}
