#pragma once
// What both stage lists show on a button by its stage's state: the marker, the text colours.
class StageButton;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace stagelook {

enum class State { Cleared, Current, Locked };

// Stage against the highest cleared stage: above the next one is locked.
State StateOf(int stage, int presentLevel);
// The marker becomes the button's first child, at its centre, shown.
void TakeMarker(StageButton& button, engine::GameObject* marker);
// A marker the button holds goes back under home, hidden.
void DropMarker(StageButton& button, engine::Transform* home);
// The number's outline and shadow colours.
void Colour(StageButton& button, State state);

}  // namespace stagelook

class SpriteContainer;
namespace stagelook {
// The sprite table of the scene, on the object named "SpriteContainer", or null.
SpriteContainer* FindSpriteContainer();
}  // namespace stagelook
