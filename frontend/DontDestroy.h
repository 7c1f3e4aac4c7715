#pragma once
// Keeps its object, the run-long services on "Don'tDestroy", across scene loads.
#include "platform/core/Behaviour.h"

class DontDestroy : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "Don'tDestroy";

    // Marked as soon as it wakes, so a scene load in the same frame cannot take it.
    void Awake() override;
};
