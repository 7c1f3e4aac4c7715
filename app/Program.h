#pragma once
#include <chrono>
#include <memory>

#include "app/Options.h"
#include "platform/core/World.h"

namespace engine {
class SdlContext;
}

// Owns the world and drives the frame loop: on a virtual clock with null backends when headless, else in an
// SDL window paced to the target frame rate.
class Program {
public:
    explicit Program(AppOptions options);
    ~Program();
    int Run();

private:
    // Hands the command line to the engine services.
    void ApplyOptions();
    // The resources folder holds what every run needs, and the asked stage has a file: else the exit code.
    int CheckResources() const;
    // Says once, at start, when the saved state cannot be written; the run goes on without saving.
    void CheckDataDir() const;
    bool StartPresentation();
    void Pace(int64_t frame);

    AppOptions options_;
    std::unique_ptr<engine::SdlContext> sdl_;  // outlives the world, whose backends use it
    std::unique_ptr<engine::World> world_;
    std::chrono::steady_clock::time_point paceStart_;
    int64_t paceBase_ = 0;
    int paceFps_ = 60;
};
