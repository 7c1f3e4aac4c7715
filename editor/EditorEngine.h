#pragma once
// Starts the editor scene: the shared data, the stage manager and the pool, then the editor itself.
#include "platform/core/Behaviour.h"

class MapEditor;

class EditorEngine : public engine::Behaviour {
public:
    engine::Ptr<MapEditor> editor;
    void Start() override;
};
