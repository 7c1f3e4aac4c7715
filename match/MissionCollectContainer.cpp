/*
 * Looks up a mission item's picture by kind and number in a list searched front to back.
 */
#include "match/MissionCollectContainer.h"

const engine::Sprite* MissionCollectContainer::GetSpriteOrNull(EID _id, int value) const {
    if (value < 0) return nullptr;
    for (const MissionSprite& entry : missionSprites)
        if (entry.ID == _id && size_t(value) < entry.values.size()) return entry.values[size_t(value)];
    return nullptr;
}
