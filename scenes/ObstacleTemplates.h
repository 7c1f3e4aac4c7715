#pragma once
// The obstacle block templates of the game scene and the animator controllers their hits, growth and
// turns play.
#include <string>

#include "platform/render/Sprite.h"

namespace scenes {

using SpriteLookup = const engine::Sprite* (*)(const std::string& name);

// Registers (again, replacing any of the same names) the templates of every obstacle kind with a class of
// its own and the plain "ObstacleBlock", and their controllers once; `sprite` finds the pictures they
// need (null keeps the one given before).
void RegisterObstacleTemplates(SpriteLookup sprite);

// The controllers of big objects and their parts, for the big-object templates.
inline constexpr const char* kBigObjectController = "BigObject";
inline constexpr const char* kBigPartController = "BigObjectPart";

}  // namespace scenes
