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

// What the sprite tables hold for one kind: its colours and how many hit-point pictures each has.
struct SpriteRow {
    EID id;
    std::vector<EColor> colors;
    int hpCount;
};
const std::vector<SpriteRow>& SpriteRows();
// Fills the tables from the sprite registry under the names of spritenames (core/SpriteContainer.h);
// a missing picture stays empty. Returns the names that were missing.
std::vector<std::string> FillSpriteTables(SpriteContainer& container);

}  // namespace scenes
