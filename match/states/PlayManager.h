#pragma once
// Starts the match when the game scene starts.
#include "core/Singleton.h"

class PlayManager : public Singleton<PlayManager> {
public:
    void Start() override;
};
