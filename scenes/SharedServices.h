#pragma once
// Authored set-up of the shared services: the sound service with its clips, the sprite tables by name,
// and the run-long managers on the kept object.
#include <string>
#include <vector>

#include "core/Enums.h"

namespace engine {
class GameObject;
}
class SoundManager;
class SpriteContainer;

namespace scenes {

// Registers the templates "SoundManager" and "SpriteContainer".
void RegisterSharedServices();

// Gives the object that start-up keeps for the whole run its saved state and data container.
void AddKeptServices(engine::GameObject& kept);

// The sound service's sources and clips: every clip field from "Sounds/<field name>", the tracks
// "Sounds/Music_Map" (0) and "Sounds/Music_Stage" (1).
void SetUpSound(engine::GameObject& root, SoundManager& sound);

// Fills the sprite tables from the sprite registry under the names of spritenames (core/SpriteContainer.h):
// plain and special blocks in six colours, every obstacle kind with the colours and hit points the manifest
// draws it in, rails, special-cell markers, mission icons and the editor palette. Returns the names of
// pictures the tables need that the registry lacks; their entries stay empty.
std::vector<std::string> FillSpriteTables(SpriteContainer& container);

}  // namespace scenes
