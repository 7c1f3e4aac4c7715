#pragma once
// The picture of a mission in the popups: its kind's mission picture, or for a plain-block mission the block
// of its colour with one hit point, from the scene's sprite tables.
#include "match/StageInfo.h"
#include "platform/render/Sprite.h"

namespace popups {
const engine::Sprite* MissionIcon(const MissionKind& mission);
}
