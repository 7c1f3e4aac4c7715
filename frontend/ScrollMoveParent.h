#pragma once
// One row template of the stage map: a fixed pattern of stage buttons and decorations, numbered from its
// first stage and renumbered by one whole cycle of stages when the list moves it to the other end.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine
class DynamicScrollList_Mossling;
class StageButton;

enum class ButtonKined { Button = 0, Decoration = 1, Deocoration2 = 2, Decoration3 = 3 };

class ScrollMoveParent : public engine::Behaviour {
public:
    std::vector<ButtonKined> myButtons;
    engine::Ptr<DynamicScrollList_Mossling> scrollList;
    std::string stageButton;  // template names
    std::string decoObject;
    engine::Vector2 mPadding{};
    engine::Vector2 DecoPadding{};
    float mSpacingX = 0;
    engine::Vector2 deskSize{};
    std::vector<engine::Ptr<StageButton>> buttonList;
    std::vector<engine::Ptr<engine::GameObject>> DecoButton;
    // The ground under the row's stretch of the map; its picture follows the stretch the row shows.
    engine::Ptr<engine::ui::Image> ground;

    int GetButtonCount() const;
    // The stage of the row's first button.
    int FirstStage() const { return firstStage_; }

    void CreateButtons();
    void ChangeButtons(int FirstStage);
    // Renumbers one cycle up (Value not 0) or down (Value 0).
    void PositionChange(int Value);

private:
    void SetState(StageButton& button, int presentLevel, int lastStage);

    int firstStage_ = 0;
};
