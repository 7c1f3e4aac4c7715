#pragma once
// Rocket, bomb and booster visuals, the block motion tuning values, and the two counters that hold the
// match flow while a blocking animation or a colour-bomb sequence runs.
#include <string>
#include <vector>

#include "core/Enums.h"
#include "core/Singleton.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"

class GameBlock;
class GameTile;

class AnimationManager : public Singleton<AnimationManager> {
public:
    static inline int AnimCount = 0;
    static inline int RainbowCount = 0;

    float dropStartSpeed = 5.f;
    float dropAcc = 11.f;
    float dropMaxSpeed = 8.f;
    float createBlockTime = 0.1f;
    float movingRange = 0.1f;
    float swapSpeed = 0.2f;

    // Scene objects.
    engine::Ptr<engine::GameObject> notShakingObj;
    engine::Ptr<engine::GameObject> hammerObj;
    engine::Ptr<engine::GameObject> crossObj;
    engine::Ptr<engine::GameObject> circleObj;
    engine::Ptr<engine::GameObject> rainbowObj;

    void ShowBomb(EID id, EColor color, GameTile* tile);
    void ShowBomb(ECombine combine, EColor color, GameTile* tile);
    // The booster visuals hold the animation gate themselves from here to their end; false when the
    // visual or the block's cell is missing and nothing started.
    bool ShowHammer(GameBlock* block);
    bool ShowCross(GameBlock* block);
    bool ShowCircle(GameBlock* block);
    bool ShowRainbow(GameBlock* block);
    void ShowDoubleRhombus(engine::Vector3 position);
    void ShowDoubleRainbowPop(engine::Vector3 position);
    void Clear();

    // The two cells of a swapped pair of colour bombs, while their combination registers: the halves of
    // its visuals come from them. Without a pair (a booster, a rainbow box) both start on the blast's cell.
    void SetDoubleRainbowPair(GameTile* combineCell, GameTile* partnerCell);

    // The gate: a visual that holds it lowers AnimCount once, at its end event or when it goes away,
    // whichever comes first. False (and no raise) without a visual.
    static bool HoldGate(engine::GameObject* visual);
    // For animations that end through a hook of their own (not a visual's end event).
    static void RaiseAnimCount() { ++AnimCount; }
    // Never below 0.
    static void LowerAnimCount();

    // One rocket of a blast, as the visual tables list them.
    struct Rocket;

    // The rocket template of a colour: "RocketH" followed by the colour number.
    static std::string RocketName(EColor color);

private:
    engine::Ptr<GameTile> pairCell, pairPartner;

    void StartDoubleRainbow(engine::GameObject* visual, GameTile* tile);
    engine::GameObject* PlaceVisual(std::string_view templateName, engine::Vector3 worldPosition);
    std::vector<engine::GameObject*> FireRockets(const std::vector<Rocket>& rockets, EColor color, GameTile* tile);
    bool ShowBooster(engine::GameObject* visual, GameBlock* block);
    static void SetVisualTrigger(engine::GameObject* visual, std::string_view trigger);
    // Lifts a visual above the tutorial's mask while a tutorial runs.
    void LiftForTutorial(engine::GameObject* visual);
};
