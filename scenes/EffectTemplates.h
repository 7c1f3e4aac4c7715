#pragma once
// The particle and effect templates of the game scene, and the particle table of popping objects.
#include <string>
#include <utility>
#include <vector>

#include "core/ParticleManager.h"

class DynamicObjectPool;

namespace scenes {

inline constexpr const char* kHintTemplate = "Particle_Hint";
inline constexpr const char* kScoreStarTemplate = "Particle_ScoreStar";
inline constexpr const char* kTimeBombIceTemplate = "Particle_TimeBombIce";
inline constexpr const char* kTimeBombLavaTemplate = "Particle_TimeBombLava";

// Registers every effect template; safe to call more than once.
void RegisterEffectTemplates();

// The effect templates the scene's object pool must list, with the copies it builds ahead.
std::vector<std::pair<std::string, int>> EffectPoolTemplates();

// The particle table: for every obstacle and board-object kind, one effect per colour and hit points.
std::vector<ParticlePrefab> DefaultParticleTable();

// Adds the effect templates to the scene's pool (their copies under effectParent) and makes the scene's
// particle service.
void AddParticleServices(DynamicObjectPool& pool, engine::Transform* effectParent);

// Gives a particle service its table, templates and effect parent.
void SetupParticleManager(ParticleManager& manager, engine::Transform* effectParent);

}  // namespace scenes
