#pragma once
// The drop tables of special START cells: table v serves the cells the stage marked with number v. Each
// table's entries are tried in order against one roll of 0 to 99, so their chances add up; what a table
// leaves of the roll gives the stage's own block. The tables are scene data.
#include <vector>

#include "core/BlockInfo.h"
#include "core/Singleton.h"

struct SpecialItemStatus {
    BlockInfo blockInfo;  // colour NONE: the colour the stage's mix drew
    int persent = 0;      // chance in per cent
};

struct SpecialItemList {
    std::vector<SpecialItemStatus> specialItemStatuses;
};

class SpecialTileItemList : public Singleton<SpecialTileItemList> {
public:
    std::vector<SpecialItemList> specialItemLists;

    // The entries of table `EtcValue`, or null when there is no such table.
    const std::vector<SpecialItemStatus>* GetSpecialItems(int EtcValue) const {
        if (EtcValue < 0 || size_t(EtcValue) >= specialItemLists.size()) return nullptr;
        return &specialItemLists[size_t(EtcValue)].specialItemStatuses;
    }
};
