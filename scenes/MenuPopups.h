#pragma once
// The menu popups' templates (settings, language, exit question, pause, cloud-save messages), the map's
// settings button and the stage's pause button.

#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

class PopupSetting;
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace scenes {

// Registers the templates and their controller once; later calls keep them.
void RegisterMenuPopups();

// The menus' look, for other popups of the same family.
enum class MenuColour { Go, Calm, Stop };
// The dimmed screen and the panel with its header and close button; the popup's content goes on the
// returned panel. Animate the root last (AnimateMenu), so that its tracks find every object.
engine::Transform* MenuFrame(engine::GameObject& root, engine::Vector2 size, const std::string& titleTerm,
                             PopupSetting* popup);
// A centred label showing a term (none when empty).
engine::ui::Text* MenuLabel(engine::Transform* parent, const std::string& name, const std::string& term, int size,
                            engine::Vector2 box, engine::Vector2 pos);
// A button with a term: the popup's click feedback, then the action.
engine::ui::Button* MenuButton(engine::Transform* parent, const std::string& name, const std::string& term,
                               engine::Vector2 size, engine::Vector2 pos, MenuColour colour, PopupSetting* popup,
                               std::function<void()> action);
void AnimateMenu(engine::GameObject& root);
// A settings button in the map's top corner, opening the settings through the scene's popup host.
void AddMapMenuButton();
// A pause button in the stage's top corner, opening the pause popup through the scene's popup host.
void AddPauseButton();

}  // namespace scenes
