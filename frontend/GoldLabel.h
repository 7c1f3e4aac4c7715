#pragma once
// A label that shows the player's gold; the popup host keeps the scene's labels and refreshes them. The
// label itself (its roll and coin animation) is built with the rewards.
#include "platform/core/Behaviour.h"

class GoldLabel : public engine::Behaviour {
public:
    // Rolls to the current balance.
    virtual void Goldsynchronization() = 0;
    // Shows the current balance at once.
    virtual void GoldFixed() = 0;
};

// The coin-reward animation of a reward (built with the rewards); the host's clean-up of notices keeps it.
class GetCoinAnimation : public engine::Behaviour {};
