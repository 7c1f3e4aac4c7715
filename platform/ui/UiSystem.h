#pragma once
// Per-world state of the UI: the screen the canvases fill, the canvases in draw order, the pointer
// raycast over their graphics, and the keyboard focus of input fields.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace engine {
class World;
}

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;
enum class EditKey;

class UiSystem : public IUiRaycaster {
public:
    static UiSystem& Of(World& world);
    static UiSystem& Current();

    // Pixels of the (letterboxed) view; 720 x 1280 until the window says otherwise.
    Vector2 screenSize() const { return screen_; }
    void SetScreenSize(Vector2 pixels);
    // Polled at the start of every frame; the window backend installs it.
    void SetScreenSource(std::function<Vector2()> source) { screenSource_ = std::move(source); }

    // A graphic the canvases draw, with the screen rectangle its rect masks leave visible.
    struct Element {
        Graphic* graphic;
        Rect clip;
        bool clipped;
    };
    // Every active, enabled graphic in draw order (back to front).
    std::vector<Element> CollectGraphics() const;

    // The topmost raycast target under the position, respecting rect masks; null when none.
    GameObject* RaycastTop(Vector2 screenPosition) override;

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);

    // Keyboard focus: one input field at a time receives typed text and editing keys.
    InputField* focused() const { return focused_.get(); }
    void SetFocus(InputField* field);
    void SubmitText(std::string_view utf8);
    void SubmitKey(EditKey key);
    // A press went to this object (null: to nothing on the UI); a focused field elsewhere ends its edit.
    void NotifyPress(GameObject* pressed);

    void Attach(World& world);

private:
    void PollScreen();

    Vector2 screen_{720, 1280};
    std::function<Vector2()> screenSource_;
    std::vector<Ptr<Canvas>> canvases_;
    Ptr<InputField> focused_;
    bool attached_ = false;
};

}  // namespace engine::ui
