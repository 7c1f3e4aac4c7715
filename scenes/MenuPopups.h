#pragma once
// The menu popups' templates (settings, language, exit question, pause, cloud-save messages), the map's
// settings button and the stage's pause button.
#include <functional>
#include <string>

#include "platform/math/Vector.h"

class PopupSetting;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace scenes {

// Registers the templates and their controller once; later calls keep them.
void RegisterMenuPopups();
// A settings button in the map's top corner, opening the settings through the scene's popup host.
void AddMapMenuButton();
// A pause button in the stage's top corner, opening the pause popup through the scene's popup host.
void AddPauseButton();

// The menus' window look, for the other small popups of the same family: the dimmed screen, a panel of
// the size with its titled header and close button ("Panel/Close"); a text with a term; a button with a
// term that gives the popup's click feedback before its work; the opening and closing animation.
enum class MenuTone { Go, Calm, Stop };
engine::Transform* MenuFrame(engine::GameObject& root, engine::Vector2 size, const std::string& titleTerm,
                             PopupSetting* popup);
engine::ui::Text* MenuLabel(engine::Transform* parent, const std::string& name, const std::string& term, int size,
                            engine::Vector2 box, engine::Vector2 pos);
engine::ui::Button* MenuButton(engine::Transform* parent, const std::string& name, const std::string& term,
                               engine::Vector2 size, engine::Vector2 pos, MenuTone tone, PopupSetting* popup,
                               std::function<void()> action);
void AnimateMenu(engine::GameObject& root);

}  // namespace scenes
