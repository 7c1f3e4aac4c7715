#pragma once
// The map's roulette button: starts each new day with both spins unused, opens the roulette, and hides
// itself once nothing is left to spin today.
#include "platform/core/Behaviour.h"

class RouletteStatus : public engine::Behaviour {
public:
    bool _isDailayRoulette = false;  // today's free spin is used
    bool _isAdsRoulette = false;     // today's video spin is used

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnClickButton();

private:
    void CopyFlags();
};
