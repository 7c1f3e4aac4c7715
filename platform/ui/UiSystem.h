#pragma once
// Per-world state of the UI: the screen the canvases fill, the canvases in draw order, the pointer
// raycast over their graphics, and the keyboard focus of input fields.
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/PointerEvents.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector.h"

namespace engine {
class RenderContext;
class RenderSystem;
class Transform;
class World;
}

namespace engine::ui {

class Canvas;
class Graphic;
class InputField;
class RectMask2D;
enum class EditKey;

class UiSystem : public IUiRaycaster {
public:
    // Where the canvases draw among the render system's overlay passes.
    static constexpr int kOverlayOrder = 100;

    static UiSystem& Of(World& world);
    static UiSystem& Current();

    // Pixels of the (letterboxed) view. Each frame starts by taking it from the render system's view, or
    // from the source when one is set (720 x 1280 without either).
    Vector2 screenSize() const { return screen_; }
    void SetScreenSize(Vector2 pixels);
    void SetScreenSource(std::function<Vector2()> source) { screenSource_ = std::move(source); }

    // Draws every canvas; the render system's overlay pass calls it after the cameras.
    void Draw(RenderContext& context);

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
    // Enabled graphics and masks, found by object while walking the canvases.
    void Register(Graphic* g);
    void Unregister(Graphic* g);
    void Register(RectMask2D* m);
    void Unregister(RectMask2D* m);

    // What an object carries for the UI walk.
    struct Node {
        std::vector<Graphic*> graphics;
        RectMask2D* mask = nullptr;
        Canvas* canvas = nullptr;
    };

    // Keyboard focus: one input field at a time receives typed text and editing keys.
    InputField* focused() const { return focused_.get(); }
    void SetFocus(InputField* field);
    void SubmitText(std::string_view utf8);
    void SubmitKey(EditKey key);
    // A press went to this object (null: to nothing on the UI); a focused field elsewhere ends its edit.
    void NotifyPress(GameObject* pressed);

    void Attach(World& world);

private:
    // At the start of each frame: the screen size, the hook-up to the pointer router and the render
    // system, and the keys and text typed into the focused field.
    void FrameStart(World& world);
    void Walk(Transform* t, int order, int batch, Rect clip, bool clipped, bool isRoot) const;
    const std::vector<Element>& Collect() const;
    // The lists of one collection, kept so that their room is reused.
    struct Root {
        int order, index;
        Canvas* canvas;
    };
    struct Keyed {
        int order, batch, seq;
        Element element;
    };
    mutable std::vector<Root> roots_;
    mutable std::vector<Keyed> keyed_;
    mutable std::vector<Element> drawList_;
    mutable int nextBatch_ = 0;
    void Forget(const GameObject* g);

    Vector2 screen_{720, 1280};
    std::function<Vector2()> screenSource_;
    std::vector<Ptr<Canvas>> canvases_;
    std::unordered_map<const GameObject*, Node> nodes_;
    Ptr<InputField> focused_;
    bool attached_ = false;
    RenderSystem* overlayOwner_ = nullptr;
};

}  // namespace engine::ui
