#pragma once
// The first scene's only component: a moment after it starts it loads the loader scene.
#include "platform/core/Behaviour.h"

class LoadDummy : public engine::Behaviour {
public:
    void Start() override;

private:
    engine::Routine Run();
};
