#include <CLI/CLI.hpp>

#include "app/Options.h"
#include "app/Program.h"
#include "scenes/PresentationDemo.h"

int main(int argc, char** argv) {
    AppOptions o;
    CLI::App cli{"Pipsquall: swap blocks, clear lines, finish the missions before the moves run out."};
    cli.add_flag("--headless", o.headless, "Run without window or audio, on a virtual clock");
    cli.add_option("--frames", o.frames, "Stop after this many frames (0: run until quit)")->check(CLI::NonNegativeNumber);
    cli.add_option("--seed", o.seed, "Seed of the random source");
    cli.add_option("--data-dir", o.dataDir, "Folder for the saved player state (default: the XDG data folder)");
    cli.add_option("--resources", o.resources, "Folder of the game's resources");
    cli.add_flag("--offline", o.offline, "Behave as if the network were unreachable");
    cli.add_option("--lang", o.lang, "System language by name, e.g. English, Korean, ChineseSimplified");
    cli.add_option("--screenshot", o.screenshot, "Write one frame to this PNG file (a run without --frames then ends)");
    cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame that --screenshot writes")->check(CLI::PositiveNumber);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    cli.add_option("--stage", o.stage, "Open this stage's board in the game scene directly")->check(CLI::Range(1, 9999));
    cli.add_flag("--trace-states", o.traceStates, "Print one line per change of the match's state: frame, state name");
    bool demo = false;
    cli.add_flag("--demo", demo, "Show the presentation demo (sprites, masks, lines, text in six scripts)");
    CLI11_PARSE(cli, argc, argv);
    if (demo) o.scene = scenes::kPresentationDemoScene;
    return Program(o).Run();
}
