/*
 * Forwards each static query to the input system of the current world, looked up afresh on every
 * call, so callers hold no reference that could go stale when the world changes. With no current
 * world, or no input system in it, the answers are false, a default vector or an empty string.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace engine {
namespace {
const InputSystem* current() {
    World* w = World::CurrentOrNull();
    return w ? InputSystem::Find(*w) : nullptr;
}
}  // namespace

bool Input::GetKey(KeyCode key) { return current() && current()->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return current() && current()->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return current() && current()->GetKeyUp(key); }
bool Input::GetMouseButton(int b) { return current() && current()->GetMouseButton(b); }
bool Input::GetMouseButtonDown(int b) { return current() && current()->GetMouseButtonDown(b); }
bool Input::GetMouseButtonUp(int b) { return current() && current()->GetMouseButtonUp(b); }
Vector2 Input::mousePosition() { return current() ? current()->mousePosition() : Vector2{}; }
Vector2 Input::mouseScrollDelta() { return current() ? current()->mouseScrollDelta() : Vector2{}; }
std::string Input::inputString() { return current() ? current()->inputString() : std::string(); }
// Goes through GetMouseButton, so it also gives 0 when there is no current world.
int Input::touchCount() { return GetMouseButton(0) ? 1 : 0; }
bool Input::IsPointerOverUI() { return current() && current()->IsPointerOverUI(); }

}  // namespace engine
