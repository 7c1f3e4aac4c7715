#pragma once
#include "platform/math/Vector.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class StarChestStatus;

namespace scenes {

// The star gauge on the result popup: it fills with the stars the star row lights (the row's animator on
// `starRow` relays each star) and, full, offers the star chest through the popup host above `popupRoot`.
StarChestStatus* BuildResultStarGauge(engine::Transform* panel, engine::Vector2 at, engine::GameObject& popupRoot,
                                      engine::GameObject& starRow);

}  // namespace scenes
