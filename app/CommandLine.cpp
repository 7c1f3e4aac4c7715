/*
 * Fills the caller's AppOptions from the program's arguments. Options are bound to its fields by
 * reference, so parsing writes straight into the struct and a field whose option is absent keeps
 * its default. Two validator builders refuse bad text with a message before the run starts.
 * Relations between options are declared last, because they look up options that must already
 * exist, and the parse then applies everything at once.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/DataContainer.h"
#include "scenes/PresentationDemo.h"

namespace {

// A whole number within [lo, hi], with a message a player can act on.
CLI::Validator WholeNumber(int64_t lo, int64_t hi) {
    const std::string range = std::to_string(lo) + " to " + std::to_string(hi);
    // A validator answers with an empty string to accept the text and with a message to refuse it.
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            int64_t v = 0;
            const char* end = text.data() + text.size();
            // The parse must use up the whole text: "12x" stops at the x, so p differs from end
            // and the text is refused. Empty text, a leading plus sign and leading spaces are
            // refused too.
            auto [p, ec] = std::from_chars(text.data(), end, v);
            if (ec != std::errc() || p != end) return "'" + text + "' is not a whole number (use " + range + ")";
            if (v < lo || v > hi) return text + " is outside " + range;
            return {};
        },
        range);
}

// One of a fixed set of words.
CLI::Validator OneOf(std::initializer_list<const char*> words) {
    std::string list;
    for (const char* w : words) list += (list.empty() ? "" : ", ") + std::string(w);
    // Copied into strings the lambda owns: the array behind the initializer list is gone once the
    // option is declared, while the check runs later, during the parse.
    std::vector<std::string> allowed(words.begin(), words.end());
    return CLI::Validator(
        [allowed, list](std::string& text) -> std::string {
            // The comparison is exact, so "Ask" is refused where "ask" is allowed.
            for (const std::string& w : allowed)
                if (text == w) return {};
            return "'" + text + "' is not one of " + list;
        },
        list);
}

// About 46 hours at 60 frames a second: beyond any test run, far from overflowing a frame counter.
constexpr int64_t kMaxFrames = 10'000'000;

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& o) {
    CLI::App cli{"Pipsquall: swap blocks, clear lines, finish the missions before the moves run out."};
    cli.add_flag("--headless", o.headless, "Run without window or audio, on a virtual clock");
    cli.add_option("--frames", o.frames, "Stop after this many frames (0: run until quit)")
        ->check(WholeNumber(0, kMaxFrames));
    cli.add_option("--seed", o.seed, "Seed of the random source (a whole number)");
    cli.add_option("--data-dir", o.dataDir, "Folder for the saved player state (default: the XDG data folder)");
    cli.add_option("--resources", o.resources, "Folder of the game's resources");
    cli.add_flag("--offline", o.offline, "Behave as if the network were unreachable");
    cli.add_option("--lang", o.lang, "System language by name, e.g. English, Korean, ChineseSimplified");
    auto* shot = cli.add_option("--screenshot", o.screenshot,
                                "Write one frame to this PNG file (a run without --frames then ends)");
    cli.add_option("--screenshot-frame", o.screenshotFrame, "The frame that --screenshot writes (1 is the first)")
        ->check(WholeNumber(1, kMaxFrames));
    cli.add_option("--scene", o.scene, "Start in this scene instead of the first one");
    auto* stage = cli.add_option("--stage", o.stage,
                                 "Open this stage's board in the game scene directly (with --editor: in the editor)")
                      ->check(WholeNumber(1, DataContainer::kStageCount));
    auto* editor = cli.add_flag("--editor", o.editor, "Open the stage editor in a desktop window (on --stage, else stage 1)");
    auto* autoPlay = cli.add_flag("--auto", o.autoPlay,
                 "Play the --stage by itself (the hint's move every turn) and end with one result line; "
                 "exit 1 when no end comes within --frames")
        ->needs(stage);
    cli.add_flag("--trace-states", o.traceStates, "Print one line per change of the match's state: frame, state name");
    cli.add_option("--purchase-answer", o.purchaseAnswer,
                   "How the simulated store answers a purchase: ask (a dialog in the window; cancel when headless), "
                   "success, fail or cancel")
        ->envname("PQ_PURCHASE_ANSWER")
        ->check(OneOf({"ask", "success", "fail", "cancel"}));
    bool demo = false;
    cli.add_flag("--demo", demo, "Show the presentation demo (sprites, masks, lines, text in six scripts)");
    // A headless run has null backends and Run takes no picture in it, so the pair is refused
    // rather than ignored.
    cli.get_option("--headless")->excludes(shot);
    autoPlay->excludes(editor);
    // Run picks the editor's scene before it looks at a named one, so --scene would have no effect
    // here.
    cli.get_option("--scene")->excludes(editor);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and its kin end well; every mistake ends with the usual usage code.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // Done after the parse, so the demo replaces a scene given with --scene.
    if (demo) o.scene = scenes::kPresentationDemoScene;
    return std::nullopt;
}
