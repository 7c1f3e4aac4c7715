#pragma once
// The particle effects of popping blocks, the hint arrow, the score star and the time-bomb blasts.
#include <optional>
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/core/GameObject.h"

// Entry k of particleObj is the effect template for the value (hit points) k.
struct ParticleColorMatrix {
    EColor color = EColor::NONE;
    std::vector<std::string> particleObj;
};

struct ParticlePrefab {
    std::string name;  // a label for the scene author
    EID id = EID::NONE;
    std::vector<ParticleColorMatrix> particleColors;
};

class ParticleManager : public Singleton<ParticleManager> {
public:
    // Set in the scene.
    engine::Ptr<engine::Transform> particleTransform;
    std::optional<std::vector<ParticlePrefab>> particles;  // without a table no block effect shows
    std::string hintParticle;
    std::string scoreStarParticle;
    std::string activeTimeBombIce;
    std::string activeTimeBombLava;

    // The effect of a board object kind in a colour for its hit points, at a world position.
    void ShowParticle(EID id, EColor color, int hp, engine::Vector3 position);
    // A new hint arrow beside the block, pointing in direction.
    engine::GameObject* CreateParticles(engine::Transform* blocktransform, EDirection direction);
    void DestroyParticle(engine::GameObject* obj);
    engine::GameObject* CreateStarPartice(engine::Vector3 position);
    engine::GameObject* CreateActiveTimeIcePartice(engine::Vector3 position);
    engine::GameObject* CreateActiveTimeLavaPartice(engine::Vector3 position);

    // The pool template of a plain block's effect in a colour.
    static std::string JewelParticleName(EColor color);

private:
    const std::string* FindEffect(EID id, EColor color, int hp) const;
    engine::GameObject* CreateAt(const std::string& templateName, engine::Vector3 position,
                                 engine::Transform* parent = nullptr);
};
