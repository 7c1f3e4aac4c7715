#pragma once
// The tutorial index "PracticeTutorialData" and the chapter files "PTutoData/TUTO####".
#include <string>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"
#include "platform/services/Json.h"

struct TutoData {
    int id = 0;     // the tutorial number
    int stage = 0;  // the stage that shows it
};

struct TutoDataList {
    std::vector<TutoData> tutoDatas;
};

// One chapter of a guided tutorial.
struct PracticeTutorialData {
    ETutorialCondition condition = ETutorialCondition::NONE;
    std::string explanation;  // localisation term
    bool isDarkBackground = false;
    bool isShowCharacter = false;
    bool isShowHand = false;
    std::vector<int> highlightPosition;  // column * 100 + row each
    EDirection swapDirection = EDirection::UP;
    int swapPosition = 0;  // column * 100 + row
    int charPosition = 0;  // x * 1000 + y
    std::string charAnimTrigger;
    bool isTextboxDown = false;

    engine::Vector2Int SwapCell() const { return {swapPosition / 100, swapPosition - swapPosition / 100 * 100}; }
    engine::Vector2Int CharacterPosition() const {
        return {charPosition / 1000, charPosition - charPosition / 1000 * 1000};
    }
};

struct PracticeTutorialDataList {
    std::vector<PracticeTutorialData> pracTutoDatas;
};

// Unsound rows (mistyped fields, values outside their ranges) are left out with a log line naming the
// file and the row; false only when the file holds no row list at all.
bool FromJson(const engine::json::Json& j, TutoDataList& list, std::string_view source);
bool FromJson(const engine::json::Json& j, PracticeTutorialDataList& list, std::string_view source);
engine::json::Json ToJson(const TutoDataList& list);
engine::json::Json ToJson(const PracticeTutorialDataList& list);
