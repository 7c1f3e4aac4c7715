#pragma once
// The block property table "BlockData": one row per obstacle and board-object kind.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/BlockProperty.h"
#include "platform/services/Json.h"

struct ObstacleData {
    std::string id;     // an EID member name
    std::string depth;  // an EDepth member name
    bool swap = false;
    bool drop = false;
    bool colorPop = false;
    bool bombPop = false;
    bool sidePop = false;
    bool sideColorPop = false;
    bool sideBombPop = false;
    bool isBreak = false;
    bool AnotherDrop = false;
    bool AnotherPop = false;
    bool AnotherSwap = false;
    bool AntiBomb = false;
};

struct ObstacleDataList {
    std::vector<ObstacleData> obstacleDatas;
};

// Rows keep their file order; a row with a missing or mistyped field is left out with a log line.
bool FromJson(const engine::json::Json& j, ObstacleDataList& list, std::string_view source);
engine::json::Json ToJson(const ObstacleDataList& list);

// The loaded form of one row.
BlockProperty ToBlockProperty(const ObstacleData& row, EDepth depth);

// Fills table from the rows in file order: the first row of a kind wins; a row whose kind or layer
// names no member is skipped with a log line. Returns the number of rows taken.
int FillBlockTable(const ObstacleDataList& list, std::map<EID, BlockProperty>& table, std::string_view source);
