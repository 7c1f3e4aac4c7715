#pragma once
// The side panel's three star scores. The author keeps them while the scene lives; the stage file has no
// place for them, so nothing writes them.
#include <array>
#include <string>

#include "platform/core/Behaviour.h"

namespace engine::ui {
class InputField;
}

class EditorStageScoreController : public engine::Behaviour {
public:
    static constexpr int kMembers = 3;
    std::array<engine::Ptr<engine::ui::InputField>, kMembers> fields;

    // Shows and keeps `score` for member 0, 1 or 2; any other member is left alone.
    void SetScore(int member, int score);
    // Reads the field's number into the member it belongs to; an empty text changes nothing.
    void ChangeScore(engine::ui::InputField* field);
    const std::array<int, kMembers>& GetScores() const { return scores_; }

private:
    std::array<int, kMembers> scores_{};
};
