#pragma once
// The stage in play as read from its record: the moves, the spawn mix of new blocks and the missions.
#include <utility>
#include <vector>

#include "core/BlockInfo.h"
#include "core/Enums.h"

// One mission: the kind to collect (and its colour, for plain blocks) and how many are still to go.
struct MissionKind {
    EID ID = EID::NONE;
    EColor color = EColor::NONE;
    int count = 0;

    MissionKind() = default;
    MissionKind(EID id, EColor c, int n) : ID(id), color(c), count(n) {}
    bool IsDone() const { return count <= 0; }
};

class StageInfo {
public:
    using Entry = std::pair<BlockInfo, float>;  // a block to create and its weight

    int moveCount = 0;

    // Equal rows of a file are separate entries: nothing is merged.
    void AddBasicBlock(const BlockInfo& info, float weight);
    void AddMissions(const MissionKind& mission) { missions.push_back(mission); }
    void ClearBasicBlock() {
        basicBlocks.clear();
        colors.clear();
    }

    // A new block drawn by weight; colourable kinds take one of the mix's plain colours. A mix without
    // entries gives a plain red block, and one without plain colours keeps the entry's colour.
    BlockInfo GetRandomBlock() const;
    // The distinct colours of the plain entries, in order of first appearance.
    int GetColorCount() const { return int(colors.size()); }
    const std::vector<EColor>& Colors() const { return colors; }

    const std::vector<Entry>& GetBlocks() const { return basicBlocks; }
    std::vector<MissionKind>& GetMissions() { return missions; }
    const std::vector<MissionKind>& GetMissions() const { return missions; }

    // Turns before a time bomb goes off, by the stage's moves.
    static int TimeBombTurns(int moves);

private:
    std::vector<Entry> basicBlocks;
    std::vector<MissionKind> missions;
    std::vector<EColor> colors;
};
