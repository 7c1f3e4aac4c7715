#pragma once
#include <memory>

#include "app/Options.h"
#include "platform/core/World.h"

// Owns the world and drives the frame loop, on a virtual clock when headless.
class Program {
public:
    explicit Program(AppOptions options);
    ~Program();
    int Run();

private:
    // Hands the command line to the engine services.
    void ApplyOptions();
    AppOptions options_;
    std::unique_ptr<engine::World> world_;
};
