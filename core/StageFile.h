#pragma once
// Reading, writing and checking stage files.
#include <optional>
#include <string>
#include <string_view>

#include "core/StageMapData.h"
#include "platform/services/Json.h"

// Fills data from a stage record; false (logged with source) when a field has the wrong type or a
// field the board cannot do without is missing.
bool FromJson(const engine::json::Json& j, StageMapData& data, std::string_view source);
bool FromJson(const engine::json::Json& j, StageMapDataList& list, std::string_view source);
// The record as JSON, fields in file order.
engine::json::Json ToJson(const StageMapData& data);
// Compact JSON in field order, as the editor writes it.
std::string WriteStageMapData(const StageMapData& data);

// Checks a record before use. The header (screens, cells, order, spawn weights, missions) must be sound,
// otherwise the result is false and a line names source and field. An object record that is unsound
// (kind, colour, cell or tunnel partner off the board) is removed with a line of its own; the rest stay.
// expectedStageNum, when given, must equal stageNum.
bool ValidateStageMapData(StageMapData& data, std::string_view source,
                          std::optional<int> expectedStageNum = std::nullopt);
