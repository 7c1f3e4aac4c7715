#pragma once
// Small builders shared by the reward templates: bold centred labels, localised labels and placed pictures.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace engine {
struct AnimatorController;
}

namespace scenes::rewardlook {

constexpr const char* kRewardTerms = "Terms/Rewards";

// A popup's frame on root: it fills the screen, dims what is beneath, and holds a panel with a heading.
// Returns the panel, which the popup's animation scales.
engine::Transform* PopupFrame(engine::GameObject& root, const char* panelSprite, engine::Vector2 size,
                              engine::Vector2 at, const char* titleTerm, float titleY, engine::Color outline);

// Loads the rewards' term table once.
void LoadRewardTerms();
engine::ui::Text* Label(engine::Transform* parent, const char* name, const std::string& text, int size,
                        engine::Vector2 box, engine::Vector2 at, engine::Color color);
engine::ui::Text* Term(engine::Transform* parent, const char* name, const char* term, int size, engine::Vector2 box,
                       engine::Vector2 at, engine::Color color);
// A popup's animation: the panel springs open over a dimming veil, "Off" shrinks it away and the closing
// state's end removes the popup.
engine::AnimatorController PopupController(const char* name, float open, float close);
engine::ui::Image* Picture(engine::Transform* parent, const char* name, const char* sprite, engine::Vector2 size,
                           engine::Vector2 at);

}  // namespace scenes::rewardlook
