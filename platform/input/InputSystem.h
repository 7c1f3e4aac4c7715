#pragma once
// Reads the input backend in the Phase::Input hook and routes the pointer (the mouse is the touch):
//   - the hit under the pointer is the registered UI raycaster's topmost object, or else the enabled
//     BoxCollider2D seen by a camera whose culling mask has its layer, with the highest sorting layer and
//     order of a renderer on its object (then the higher camera depth, then the later made);
//   - each event goes to the hit or its nearest ancestor with a handler for it (PointerEvents.h);
//   - enter/exit follow the hit and its ancestors; an over notice reaches the hovered handler every frame;
//   - a press captures the pointer: up, drag and end-drag go to the pressed objects wherever the pointer
//     goes; a click needs the release over the pressed object. A UI press starts dragging after
//     dragThreshold pixels (so lists scroll and buttons still click); a collider press on the first move.
// Pointer positions are screen pixels: the letterboxed view, origin bottom-left.
#include <set>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/input/InputBackend.h"
#include "platform/input/PointerEvents.h"

namespace engine {

class World;
class RenderSystem;
class GameObject;

struct PointerHit {
    GameObject* object = nullptr;
    Camera* camera = nullptr;  // the collider's camera; null for UI
    bool ui = false;
};

class InputSystem {
public:
    InputSystem(World& world, IInputBackend& backend, RenderSystem& render);
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    static InputSystem* Find(const World& world);

    // Runs in the Phase::Input hook.
    void Frame();

    void SetUiRaycaster(IUiRaycaster* raycaster) { ui_ = raycaster; }
    IUiRaycaster* uiRaycaster() const { return ui_; }
    float dragThreshold = 10;  // pixels a UI press moves before it drags

    bool GetKey(KeyCode k) const { return held_.count(k) > 0; }
    bool GetKeyDown(KeyCode k) const { return down_.count(k) > 0; }
    bool GetKeyUp(KeyCode k) const { return up_.count(k) > 0; }
    bool GetMouseButton(int b) const { return b >= 0 && b < 3 && buttons_[b]; }
    bool GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && buttonsDown_[b]; }
    bool GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && buttonsUp_[b]; }
    Vector2 mousePosition() const { return data_.position; }
    Vector2 mouseScrollDelta() const { return scroll_; }
    const std::string& inputString() const { return text_; }
    bool quitRequested() const { return quit_; }
    // Whether the pointer is over a UI element now.
    bool IsPointerOverUI() const;
    const PointerEventData& pointer() const { return data_; }

    // What the pointer would hit at a screen position.
    PointerHit Raycast(Vector2 screen) const;
    GameObject* RaycastColliders(Vector2 screen, Camera** camera = nullptr) const;

private:
    void Apply(const InputEvent& e);
    void Move(Vector2 screen);
    void Press();
    void Release();
    void Scroll(Vector2 wheel);
    void Hover(const PointerHit& hit);
    void SetEventCamera(Camera* camera);

    World& world_;
    IInputBackend& backend_;
    RenderSystem& render_;
    IUiRaycaster* ui_ = nullptr;

    std::set<KeyCode> held_, down_, up_;
    bool buttons_[3] = {}, buttonsDown_[3] = {}, buttonsUp_[3] = {};
    Vector2 scroll_;
    std::string text_;
    bool quit_ = false;

    PointerEventData data_;
    std::vector<Ptr<GameObject>> entered_;  // the hovered object and its ancestors, leaf first
    Ptr<GameObject> hovered_;
    bool pointerSeen_ = false;
    bool heldPointer_ = false;
    bool pressUi_ = false;
    Ptr<GameObject> press_, drag_;
    std::vector<InputEvent> events_;
};

}  // namespace engine
