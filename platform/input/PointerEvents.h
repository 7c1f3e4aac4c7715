#pragma once
// Pointer events as UI elements and 2D colliders receive them. A component receives an event by
// implementing the matching handler interface; the input router (InputSystem) delivers each event to the
// components of the hit object, or of its nearest ancestor, that implement it. A behaviour must be enabled
// on an active object to receive events.
#include "platform/math/Vector.h"

namespace engine {

class Camera;
class GameObject;

struct PointerEventData {
    Vector2 position;             // pixels in the window, origin bottom-left of the letterboxed view
    Vector2 pressPosition;
    Vector2 delta;
    int button = 0;
    bool dragging = false;
    GameObject* pointerPress = nullptr;   // the object that received the press, while it is held
    Camera* eventCamera = nullptr;
    float eventCameraPixelHeight = 1280;  // the event camera's height in pixels
    GameObject* pointerEnter = nullptr;   // the object under the pointer (the hit itself, not a handler)
    GameObject* pointerDrag = nullptr;    // the object receiving drag events, while pressed
    bool eligibleForClick = false;        // a release over the pressed object still clicks it
    bool overUi = false;                  // the current hit is a UI element
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
// Every frame while the pointer is over the object.
struct IPointerOverHandler { virtual ~IPointerOverHandler() = default; virtual void OnPointerOver(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(PointerEventData& e, Vector2 wheel) = 0; };

// The UI layer answers which of its raycast targets is topmost at a screen position; the input router
// asks it before it tests the world's colliders. Register it with InputSystem::SetUiRaycaster (one per
// world; clear it with nullptr before the raycaster goes away).
class IUiRaycaster {
public:
    virtual ~IUiRaycaster() = default;
    // The topmost UI object under the position (pixels, bottom-left origin), or null.
    virtual GameObject* RaycastTop(Vector2 screenPosition) = 0;
};

}  // namespace engine
