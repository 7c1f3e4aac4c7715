#pragma once
// Builders for the usual UI pieces, for scene builders that author UI in code. Each makes an active object
// under parent with a RectTransform centred in it, sized as asked; the caller moves and anchors it after.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace engine {
class Transform;
struct Sprite;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class InputField;
class RectTransform;
class ScrollRect;
class Text;
class Toggle;
class ToggleGroup;

// A root canvas scaled to 720 x 1280 (match 0: by width, 1: by height).
Canvas* CreateCanvas(const std::string& name, int sortingOrder = 0, float matchWidthOrHeight = 0.5f);
Image* CreateImage(Transform* parent, const std::string& name, Vector2 size, Color color = Color::white(),
                   const Sprite* sprite = nullptr);
Text* CreateText(Transform* parent, const std::string& name, const std::string& text, int fontSize, Vector2 size,
                 Color color = Color::black());
// An image that fills its parent, inset by margin on every side.
Image* CreateStretchedImage(Transform* parent, const std::string& name, Color color, float margin = 0);
// A button with a background image and a centred label (the label is the button's first child, "Text").
Button* CreateButton(Transform* parent, const std::string& name, Vector2 size, const std::string& label,
                     Color background = Color::white(), int fontSize = 32);
// A box with a check mark ("Background/Checkmark") and a label to its right ("Label").
Toggle* CreateToggle(Transform* parent, const std::string& name, Vector2 size, const std::string& label,
                     ToggleGroup* group = nullptr, int fontSize = 28);
// A framed one-line field with its text ("Text") and placeholder ("Placeholder").
InputField* CreateInputField(Transform* parent, const std::string& name, Vector2 size, const std::string& placeholder,
                             int fontSize = 28);
// A clipped viewport ("Viewport", with a RectMask2D) holding a content ("Viewport/Content") that hangs from
// its top edge (vertical) or its left edge (horizontal) and spans the viewport across.
ScrollRect* CreateScrollView(Transform* parent, const std::string& name, Vector2 size, bool vertical = true,
                             Color background = Color(1, 1, 1, 0.6f));

}  // namespace engine::ui
