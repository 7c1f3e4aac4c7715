/*
 * Keeps three scores in step with their input fields: SetScore writes a number out to its field,
 * and ChangeScore parses a field's text back into the stored number.
 */
#include "editor/EditorStageScoreController.h"

#include <charconv>

#include "platform/core/Log.h"
#include "platform/ui/InputField.h"

void EditorStageScoreController::SetScore(int member, int score) {
    if (member < 0 || member >= kMembers) return;
    scores_[size_t(member)] = score;
    if (auto* field = fields[size_t(member)].get()) field->SetTextWithoutNotify(std::to_string(score));
}

void EditorStageScoreController::ChangeScore(engine::ui::InputField* field) {
    if (!field || field->text().empty()) return;
    for (int member = 0; member < kMembers; ++member) {
        if (fields[size_t(member)].get() != field) continue;
        const std::string& text = field->text();
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one number in int range. "12a" stops at the letter and is
        // refused, and the field then shows the last stored score again.
        if (error != std::errc() || end != text.data() + text.size()) {
            engine::Debug::LogWarning("star score ", member + 1, ": '", text, "' is not a whole number; kept ",
                                      scores_[size_t(member)]);
            field->SetTextWithoutNotify(std::to_string(scores_[size_t(member)]));
            return;
        }
        scores_[size_t(member)] = value;
        return;
    }
}
