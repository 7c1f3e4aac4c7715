/*
 * Turns the backend's events into key and button state for the frame and into handler calls on
 * game objects. Frame clears the per-frame state, polls, and hands each event to Apply, which
 * sends pointer events on to Move, Press and Release. These raycast, update the hover and call
 * handlers with the shared data_, which the handlers may change. Because a handler can also
 * destroy objects, targets are kept as Ptr and tested again between calls.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <climits>
#include <tuple>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/presentation/Presentation.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/Application.h"

namespace engine {
namespace {

// Collects the live components of g that implement H, leaving out behaviours that are not active
// and enabled. Components that are not a Behaviour are taken without that test. The result is a
// separate list, so a handler may change the object's components while Execute loops.
template <class H>
std::vector<Ptr<Component>> HandlersOn(GameObject* g) {
    std::vector<Ptr<Component>> out;
    if (!IsAlive(g) || !g->activeInHierarchy()) return out;
    for (auto& c : g->components()) {
        if (c->IsDestroyed() || !dynamic_cast<H*>(c.get())) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && !b->isActiveAndEnabled()) continue;
        out.emplace_back(c.get());
    }
    return out;
}

// The object itself or its nearest ancestor with a handler of that kind.
template <class H>
GameObject* HandlerObject(GameObject* g) {
    // An object whose handlers are all disabled counts as having none, so the event climbs past it
    // to the next ancestor.
    for (; IsAlive(g); g = g->transform()->parent() ? g->transform()->parent()->gameObject() : nullptr)
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

// The list is complete before the first call, so each entry is tested again in the loop: an
// earlier handler may have destroyed it.
template <class H, class F>
void Execute(GameObject* g, F&& call) {
    for (auto& c : HandlersOn<H>(g))
        if (c) call(*dynamic_cast<H*>(c.get()));
}

// Lists g and its ancestors, leaf first. Hover compares two such lists to find what the pointer
// entered and left.
std::vector<Ptr<GameObject>> Chain(GameObject* g) {
    std::vector<Ptr<GameObject>> out;
    for (Transform* t = IsAlive(g) ? g->transform() : nullptr; t; t = t->parent()) out.emplace_back(t->gameObject());
    return out;
}

}  // namespace

InputSystem::InputSystem(World& world, IInputBackend& backend, RenderSystem& render)
    : world_(world), backend_(backend), render_(render) {}

InputSystem* InputSystem::Find(const World& world) {
    Presentation* p = Presentation::Find(world);
    return p ? &p->input() : nullptr;
}

void InputSystem::Frame() {
    // Comes first because Apply and the raycasts use the layout to convert and bounds-check
    // positions.
    render_.RefreshLayout();
    // Everything cleared from here describes one frame only; held_, buttons_ and the pointer
    // position carry over.
    down_.clear();
    up_.clear();
    std::fill(std::begin(buttonsDown_), std::end(buttonsDown_), false);
    std::fill(std::begin(buttonsUp_), std::end(buttonsUp_), false);
    scroll_ = {};
    text_.clear();
    data_.delta = {};

    // Poll appends, so without this the previous frame's events would be applied again.
    events_.clear();
    backend_.Poll(events_);
    for (const InputEvent& e : events_) Apply(e);

    // Things move under a still pointer too (once the pointer has been anywhere at all).
    if (!pointerSeen_) return;
    Hover(Raycast(data_.position));
    if (GameObject* over = HandlerObject<IPointerOverHandler>(hovered_.get()))
        Execute<IPointerOverHandler>(over, [&](IPointerOverHandler& h) { h.OnPointerOver(data_); });
}

void InputSystem::Apply(const InputEvent& e) {
    using T = InputEvent::Type;
    const Vector2 screen = render_.layout().WindowToScreen(e.position);
    switch (e.type) {
        case T::Quit: quit_ = true; break;
        case T::Pause: Application::NotifyPause(true); break;
        case T::Resume: Application::NotifyPause(false); break;
        case T::KeyDown:
            // A key counts as newly pressed only if it was not held already. Pressed and released
            // within one frame, it ends up in both down_ and up_ but not in held_, so GetKeyDown
            // is true while GetKey is false.
            if (!e.repeat && !held_.count(e.key)) down_.insert(e.key);
            held_.insert(e.key);
            break;
        case T::KeyUp:
            held_.erase(e.key);
            up_.insert(e.key);
            break;
        case T::Text: text_ += e.text; break;
        case T::Wheel:
            scroll_ += e.wheel;
            Scroll(e.wheel);
            break;
        case T::PointerMove:
            pointerSeen_ = true;
            Move(screen);
            break;
        case T::PointerDown:
            // Keeps the index inside the three-element button arrays.
            if (e.button < 0 || e.button > 2) break;
            pointerSeen_ = true;
            // Moves before pressing, so that delta, hover and any running drag are up to date at
            // the press point.
            Move(screen);
            buttons_[e.button] = buttonsDown_[e.button] = true;
            if (e.button == 0) Press();
            break;
        case T::PointerUp:
            if (e.button < 0 || e.button > 2) break;
            // This last move runs while the press is still held, so it can begin or continue a
            // drag before Release ends it.
            Move(screen);
            buttons_[e.button] = false;
            buttonsUp_[e.button] = true;
            if (e.button == 0) Release();
            break;
    }
}

// With no camera, as for a UI hit or an empty spot, the height comes from the layout's view
// instead.
void InputSystem::SetEventCamera(Camera* camera) {
    data_.eventCamera = camera;
    data_.eventCameraPixelHeight = float(camera ? camera->pixelHeight() : render_.layout().view.height);
}

void InputSystem::Move(Vector2 screen) {
    const Vector2 delta = screen - data_.position;
    if (delta.sqrMagnitude() == 0) return;
    // Adds up over the frame: moves of 4 and then 3 pixels to the right give a delta of 7.
    data_.delta += delta;
    data_.position = screen;
    Hover(Raycast(screen));
    if (!heldPointer_ || !drag_) return;
    if (!data_.dragging) {
        // With dragThreshold 10, a UI press moved by (6, 7) has a squared length of 85, below 100,
        // and stays a press; (6, 8) reaches 100 and starts the drag. A collider press has
        // threshold 0, so only a pointer back on the exact press point is refused.
        const float threshold = pressUi_ ? dragThreshold : 0.f;
        const Vector2 moved = screen - data_.pressPosition;
        if (moved.sqrMagnitude() == 0 || moved.sqrMagnitude() < threshold * threshold) return;
        data_.dragging = true;
        Execute<IBeginDragHandler>(drag_.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (press_ && press_ != drag_) {
        // Dragging something else than the pressed object (a list under a button) ends the press.
        Ptr<GameObject> pressed = press_;
        // Cleared before the handler runs, so OnPointerUp already sees no pressed object, and
        // Release later finds press_ empty and sends neither a second up nor a click.
        press_.reset();
        data_.pointerPress = nullptr;
        data_.eligibleForClick = false;
        Execute<IPointerUpHandler>(pressed.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    }
    // Tested again because the handlers above may have destroyed the target. The move that begins
    // a drag also delivers its first OnDrag.
    if (drag_) Execute<IDragHandler>(drag_.get(), [&](IDragHandler& h) { h.OnDrag(data_); });
}

void InputSystem::Press() {
    const PointerHit hit = Raycast(data_.position);
    Hover(hit);
    // From here until the release Hover leaves the event camera alone, so a drag keeps the camera
    // it was pressed through.
    heldPointer_ = true;
    pressUi_ = hit.ui;
    data_.pressPosition = data_.position;
    data_.dragging = false;
    data_.eligibleForClick = true;
    SetEventCamera(hit.camera);
    GameObject* target = hit.object;
    // Each search climbs the whole ancestor chain before the next kind is tried, so a down handler
    // on a parent wins over a click handler on the hit itself. The fallbacks let an object with
    // only a click or up handler be pressed.
    GameObject* pressed = HandlerObject<IPointerDownHandler>(target);
    if (!pressed) pressed = HandlerObject<IPointerClickHandler>(target);
    if (!pressed) pressed = HandlerObject<IPointerUpHandler>(target);
    press_ = pressed;
    // Searched separately from the press, so a button can take the press while the list around it
    // takes the drag.
    drag_ = HandlerObject<IDragHandler>(target);
    data_.pointerPress = pressed;
    data_.pointerDrag = drag_.get();
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void InputSystem::Release() {
    if (!heldPointer_) return;
    heldPointer_ = false;
    const PointerHit hit = Raycast(data_.position);
    // Copied before the handlers run, since they receive data_ by reference. eligibleForClick is
    // read only after OnPointerUp, which can therefore still cancel the click.
    Ptr<GameObject> pressed = press_, dragged = drag_;
    const bool wasDragging = data_.dragging;
    data_.pointerPress = pressed.get();
    Execute<IPointerUpHandler>(pressed.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Compares the nearest click handler under the release point, so letting go over a label
    // inside the pressed button still clicks it. Dragging the pressed object itself does not
    // cancel the click.
    if (pressed && data_.eligibleForClick && HandlerObject<IPointerClickHandler>(hit.object) == pressed.get())
        Execute<IPointerClickHandler>(pressed.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (wasDragging && dragged)
        Execute<IEndDragHandler>(dragged.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    press_.reset();
    drag_.reset();
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
    data_.dragging = false;
    data_.eligibleForClick = false;
    // Runs after heldPointer_ is cleared, so the event camera follows the hover again.
    Hover(hit);
}

void InputSystem::Scroll(Vector2 wheel) {
    if (GameObject* g = HandlerObject<IScrollHandler>(hovered_.get()))
        Execute<IScrollHandler>(g, [&](IScrollHandler& h) { h.OnScroll(data_, wheel); });
}

void InputSystem::Hover(const PointerHit& hit) {
    data_.overUi = hit.ui;
    if (!heldPointer_) SetEventCamera(hit.camera);
    if (hovered_ && hovered_.get() == hit.object) return;
    // If the hovered object was destroyed, entered_ can still hold its ancestors, which are owed
    // an exit; only an empty list means nothing changed.
    if (!hovered_ && !hit.object && entered_.empty()) return;
    std::vector<Ptr<GameObject>> next = Chain(hit.object);
    auto inNext = [&](const Ptr<GameObject>& g) { return std::find(next.begin(), next.end(), g) != next.end(); };
    std::vector<Ptr<GameObject>> previous = std::move(entered_);
    // The new state is stored before any handler runs, so exit and enter handlers both see the new
    // pointerEnter.
    entered_ = next;
    hovered_ = hit.object;
    data_.pointerEnter = hit.object;
    // Exits go out before enters, and objects in both chains get neither. Moving between two
    // buttons of one panel sends an exit to the first and an enter to the second, and nothing to
    // the panel.
    for (auto& g : previous)
        if (g && !inNext(g)) Execute<IPointerExitHandler>(g.get(), [&](IPointerExitHandler& h) { h.OnPointerExit(data_); });
    for (auto& g : next)
        if (g && std::find(previous.begin(), previous.end(), g) == previous.end())
            Execute<IPointerEnterHandler>(g.get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(data_); });
}

bool InputSystem::IsPointerOverUI() const {
    return ui_ && render_.layout().ContainsScreen(data_.position) && ui_->RaycastTop(data_.position) != nullptr;
}

PointerHit InputSystem::Raycast(Vector2 screen) const {
    if (!render_.layout().ContainsScreen(screen)) return {};
    // A live UI object ends the search, so UI blocks the colliders behind it.
    if (ui_)
        if (GameObject* g = ui_->RaycastTop(screen); IsAlive(g)) return {g, nullptr, true};
    Camera* cam = nullptr;
    GameObject* g = RaycastColliders(screen, &cam);
    return {g, cam, false};
}

GameObject* InputSystem::RaycastColliders(Vector2 screen, Camera** cameraOut) const {
    std::vector<Camera*> cams = world_.FindObjectsOfType<Camera>();
    std::erase_if(cams, [](Camera* c) { return !c->enabled; });
    using Key = std::tuple<int, int, float, uint64_t>;
    GameObject* best = nullptr;
    Camera* bestCam = nullptr;
    Key bestKey{};
    for (BoxCollider2D* col : world_.FindObjectsOfType<BoxCollider2D>()) {
        if (!col->enabled) continue;
        GameObject* g = col->gameObject();
        // An object without an enabled renderer keeps these lowest values, so it can still be hit
        // but ranks behind rendered ones.
        int layer = INT_MIN, order = INT_MIN;
        for (Renderer* r : g->GetComponents<Renderer>()) {
            if (!r->enabled) continue;
            // Compared as a pair, so the layer decides first: layer 2 with order 0 beats layer 1
            // with order 50.
            if (std::tie(r->sortingLayer, r->sortingOrder) > std::tie(layer, order)) {
                layer = r->sortingLayer;
                order = r->sortingOrder;
            }
        }
        // The same collider is tested through each enabled camera, because each maps the screen
        // point to its own world point.
        for (Camera* cam : cams) {
            if (!cam->Sees(g)) continue;
            const Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
            if (!col->OverlapPoint({w.x, w.y})) continue;
            const Key key{layer, order, cam->depth, col->GetInstanceID()};
            // The test for no best yet is needed because bestKey starts as zeros, which would beat
            // a first candidate with a negative layer.
            if (!best || key > bestKey) {
                best = g;
                bestCam = cam;
                bestKey = key;
            }
        }
    }
    if (cameraOut) *cameraOut = bestCam;
    return best;
}

}  // namespace engine
