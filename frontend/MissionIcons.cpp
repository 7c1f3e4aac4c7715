/*
 * Looks up a mission's sprite in the scene's sprite container; without a container the answer is
 * null, so callers must accept a missing picture.
 */
#include "frontend/MissionIcons.h"

#include "core/SpriteContainer.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace popups {

const engine::Sprite* MissionIcon(const MissionKind& mission) {
    SpriteContainer* sprites = nullptr;
    if (engine::GameObject* holder = engine::GameObject::Find("SpriteContainer")) sprites = holder->GetComponent<SpriteContainer>();
    // Also covers an object of that name without the component.
    if (!sprites) sprites = engine::FindObjectOfType<SpriteContainer>();
    if (!sprites) return nullptr;
    if (mission.ID == EID::NORMAL) return sprites->GetSpriteOrNull(EID::NORMAL, mission.color, 1);
    return sprites->GetMissionImage(mission.ID);
}

}  // namespace popups
