#pragma once
#include <cstdint>
#include <optional>
#include <string>

// What the command line asks of one run of the program.
struct AppOptions {
    bool headless = false;
    int64_t frames = 0;  // 0 runs until quit
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string resources;  // empty: the engine default (PQ_RESOURCES, else "resources")
    bool offline = false;
    std::string lang;
    std::string screenshot;
    int64_t screenshotFrame = 1;
    std::string scene;  // developer switch: start straight in a named scene
    std::optional<int> stage;  // developer switch: open this stage's board in the game scene
    bool editor = false;       // open the stage editor (on --stage, else stage 1)
    bool traceStates = false;  // print each change of the match's state on standard output
    bool autoPlay = false;  // the stage plays itself and the run ends with its result line
    std::string purchaseAnswer;  // how the simulated store answers a purchase; empty: ask in the window
};
