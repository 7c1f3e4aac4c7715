#pragma once
// The editor's own display: the stage's number, the shown screen, the drop-direction tool's arrow, the
// footprint preview of a multi-cell object, the last message to the author and the test play's results.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

class EditorUI : public engine::Behaviour {
public:
    static constexpr const char* kFootprint = "EditorFootprint";

    engine::Ptr<engine::ui::Image> gravityImage;
    engine::Ptr<engine::ui::Text> stageText, screenText, statusText;
    engine::Color greenColor{0.2f, 0.9f, 0.3f, 0.45f}, redColor{0.95f, 0.2f, 0.2f, 0.45f};
    engine::Ptr<engine::GameObject> failPopup, victoryPopup;
    engine::Ptr<engine::Transform> footprintLayer;
    std::vector<engine::Ptr<engine::GameObject>> greenRedSprites;

    void Init();
    void SetGravityRotation(EDirection direction);
    void SetStageNumber(int number);
    void SetScreen(engine::Vector2Int shown, engine::Vector2Int mapSize);
    // A message to the author: what was done, or why it was not.
    void SetStatus(const std::string& text, bool ok);
    void ShowGreenRedTile(const std::vector<engine::Vector2>& cells, bool green);
    void ClearGreenRedTile();
    void ShowVictoryPopup();
    void ShowFailPopUp();
    void GameEnd();

    // While a test play runs, the status line follows its moves, score and missions.
    void Update() override;

private:
    int lastMoves_ = -1, lastScore_ = -1;
    std::vector<int> lastCounts_;
};
