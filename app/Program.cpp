/*
 * Carries one run from its options to an exit code. Run sets up the engine services, checks the
 * folders, installs a presentation, loads the first scene and then steps the world until a frame
 * limit or a quit request. Headless runs advance by a fixed step without sleeping, while windowed
 * ones use measured time and are paced. In an auto-play run a callback stores the stage's result
 * and asks to quit, and the result is printed after the loop. Setup failures end the run before
 * the loop, with code 2 for bad resources or an unknown scene and 1 for a failed presentation.
 */
#include "app/Program.h"

#include <chrono>
#include <cstdio>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Scene.h"
#include "platform/math/Random.h"
#include "platform/presentation/Presentation.h"
#include "platform/sdl/SdlContext.h"
#include "platform/services/Application.h"
#include "platform/services/PlayerPrefs.h"
#include "platform/services/Purchasing.h"
#include "platform/services/Resources.h"
#include "match/EditorAutoModeControll.h"
#include "match/StageManager.h"
#include "match/states/LogicManager.h"
#include "scenes/EditorScene.h"
#include "scenes/GameScene.h"
#include "scenes/Scenes.h"

namespace {
constexpr float kFrame = 1.f / 60.f;
}

Program::Program(AppOptions options) : options_(std::move(options)) {
    world_ = std::make_unique<engine::World>();
    engine::World::SetCurrent(world_.get());
}

Program::~Program() {
    // The world goes first, as its backends use the SDL context, and it is still the current world
    // while its objects are torn down.
    world_.reset();
    sdl_.reset();
    engine::World::SetCurrent(nullptr);
}

void Program::ApplyOptions() {
    using namespace engine;
    const uint64_t seed =
        options_.seed.value_or(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Seeding comes before the scene is loaded, so random draws made during loading already follow
    // the seed.
    Random::InitState(seed);
    if (!options_.seed) Debug::LogDebug("random seed ", seed, " (repeat the run with --seed)");
    if (!options_.resources.empty()) Resources::SetRoot(options_.resources);
    if (!options_.dataDir.empty()) PlayerPrefs::SetDataDir(options_.dataDir);
    Application::SetHeadless(options_.headless);
    Application::SetOffline(options_.offline);
    if (!options_.lang.empty()) Application::SetSystemLanguage(options_.lang);
    // The service's present settings are taken as the base and only the answer is changed. When
    // the text does not parse, nothing is set back.
    if (purchasing::PurchaseSettings store = purchasing::PurchaseService::settings();
        purchasing::ParsePurchaseAnswer(options_.purchaseAnswer, store.answer))
        purchasing::PurchaseService::SetSettings(store);
}

int Program::CheckResources() const {
    using namespace engine;
    const std::string& root = Resources::Root();
    if (!std::filesystem::is_directory(root)) {
        Debug::LogError("no resources folder at '", root, "': give --resources DIR (the game's resources/ folder)");
        return 2;
    }
    struct Needed {
        const char* path;
        const char* what;
    };
    // One sample from each part of the folder is enough to tell a wrong folder from the right one.
    // The first that is absent ends the check.
    for (const Needed& n : {Needed{"BlockData", "the block table"}, Needed{"Sprites/manifest", "the sprite manifest"},
                            Needed{"MapData/0001", "the stage files"}}) {
        if (!Resources::Exists(n.path)) {
            Debug::LogError("'", root, "' is not the game's resources folder: ", n.what, " (", n.path,
                            ") is missing");
            return 2;
        }
    }
    if (options_.stage) {
        char path[32];
        // Stage files are named with at least four digits: stage 12 gives "MapData/0012".
        std::snprintf(path, sizeof path, "MapData/%04d", *options_.stage);
        if (!Resources::Exists(path)) {
            Debug::LogError("stage ", *options_.stage, " has no file (", root, "/", path, ".json)");
            return 2;
        }
    }
    return 0;
}

void Program::CheckDataDir() const {
    using namespace engine;
    std::string error;
    if (!PlayerPrefs::CheckWritable(error))
        Debug::LogWarning("the saved state cannot be written to '", PlayerPrefs::DataDir(), "' (", error,
                          "): the game goes on without saving");
}

bool Program::StartPresentation() {
    using namespace engine;
    if (options_.headless) {
        // Null backends are still a presentation, which matters because Run dereferences the one
        // it finds in the world.
        Presentation::InstallNull(*world_);
        return true;
    }
    SdlWindowOptions window;
    // The editor is a landscape desktop tool; a screenshot shows the reference size, whatever the display.
    if (options_.editor)
        window.size = {scenes::kEditorWidth, scenes::kEditorHeight};
    else if (!options_.screenshot.empty())
        window.size = {ViewLayout::kReferenceWidth, ViewLayout::kReferenceHeight};
    sdl_ = SdlContext::CreateWindowed(window);
    if (!sdl_) return false;
    if (sdl_->offScreen()) {
        // Without a display nothing can be seen: only a run that ends by itself is worth going on with.
        if (options_.screenshot.empty() && options_.frames == 0) {
            Debug::LogError("no display to open a window on: run with --headless, or under xvfb-run -a");
            return false;
        }
        Debug::LogWarning("no display: drawing off screen");
    }
    Presentation::Install(*world_, sdl_->MakeBackends());
    return true;
}

// Sleeps to the next frame mark of the target frame rate; after a stall, or when the rate changes, it starts
// counting again from now rather than rushing.
void Program::Pace(int64_t frame) {
    // A target rate of zero or less counts as 60.
    const int fps = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate() : 60;
    // Counted from the base frame rather than added up frame by frame, so rounding does not pile
    // up. At 60 frames a second with base 0, frame 0 is due after 16666 microseconds and frame 59
    // after exactly one second.
    const auto due = paceStart_ + std::chrono::microseconds(int64_t(double(frame - paceBase_ + 1) * 1e6 / paceFps_));
    const auto now = std::chrono::steady_clock::now();
    // Being late by 100 ms or less is made up instead: the sleep below returns at once for a time
    // already past.
    if (fps != paceFps_ || now > due + std::chrono::milliseconds(100)) {
        paceFps_ = fps;
        paceStart_ = now;
        // With the next frame as base, that frame is due one full interval from now.
        paceBase_ = frame + 1;
        return;
    }
    std::this_thread::sleep_until(due);
}

int Program::Run() {
    using namespace engine;
    // Must come before the two checks, which read the resources root and the data folder set here.
    ApplyOptions();
    if (int code = CheckResources()) return code;
    CheckDataDir();
    if (!StartPresentation()) return 1;
    scenes::RegisterAll();
    // Set before the scene is loaded, so the stage number is in place when the scene starts.
    if (options_.stage) StageManager::StageNumber = *options_.stage;
    LogicManager::traceStates = options_.traceStates;
    if (options_.autoPlay) StartAutoPlay();
    if (options_.editor && !options_.stage) StageManager::StageNumber = 1;
    // The editor wins over a stage, and a stage over a named scene: --stage 5 with --scene opens
    // the game scene on stage 5.
    const std::string first = options_.editor      ? scenes::kEditorSceneName
                              : options_.stage     ? scenes::kGameScene
                              : options_.scene.empty() ? scenes::kFirstScene
                                                       : options_.scene;
    if (!SceneManager::Has(first)) {
        Debug::LogError("no scene named ", first);
        return 2;
    }
    world_->LoadSceneNow(first);

    Presentation& p = *Presentation::Find(*world_);
    const bool screenshot = !options_.headless && !options_.screenshot.empty();
    // A screenshot run without a frame limit ends once the picture is written.
    const int64_t frames = options_.frames > 0 ? options_.frames
                           : screenshot        ? options_.screenshotFrame
                           : options_.autoPlay ? kAutoFrameLimit
                                               : 0;
    if (screenshot && options_.frames > 0 && options_.screenshotFrame > options_.frames)
        Debug::LogWarning("--screenshot-frame ", options_.screenshotFrame, " is after the last frame ", options_.frames);
    bool written = false;
    auto last = std::chrono::steady_clock::now();
    // The pace starts after the scene has loaded, so loading time does not count as a stall.
    paceStart_ = last;
    const auto loopStart = last;
    int64_t drawn = 0;
    engine::Vector2Int shownAspect = world_->viewAspect();
    for (int64_t frame = 0; (frames == 0 || frame < frames) && !Application::quitRequested(); ++frame) {
        // The option counts frames from 1 and the loop from 0: screenshot frame 30 is the pass
        // where frame is 29.
        const bool capture = screenshot && frame + 1 == options_.screenshotFrame;
        // Requested before the step that draws the frame, and the outcome is read after that step.
        if (capture) p.renderBackend().RequestCapture(options_.screenshot);
        // No wall clock is read for the step and nothing sleeps, so a headless run goes as fast as
        // the machine allows.
        if (options_.headless) {
            world_->Step(kFrame);
            continue;
        }
        const auto now = std::chrono::steady_clock::now();
        // Capped so that a long stall does not become one huge step: after a two-second pause the
        // world advances by a quarter of a second.
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), 0.25f);
        last = now;
        // Almost no time has passed since last was set when the first frame begins, so it gets a
        // nominal frame instead.
        world_->Step(frame == 0 ? kFrame : dt);
        ++drawn;
        if (world_->viewAspect() != shownAspect) {  // the map's Editor button turns the view round
            shownAspect = world_->viewAspect();
            sdl_->FitWindowTo(shownAspect);
        }
        if (capture) written = p.renderBackend().lastCaptureWritten();
        if (p.input().quitRequested()) break;
        Pace(frame);
    }
    if (drawn > 0) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loopStart).count();
        Debug::Log("drew ", drawn, " frames in ", seconds, " s: ", seconds > 0 ? double(drawn) / seconds : 0.0,
                   " frames per second");
    }
    // Also reached when the run was quit before the capture frame. A missing picture decides the
    // exit code ahead of any auto-play result.
    if (screenshot && !written) {
        Debug::LogError("screenshot ", options_.screenshot, " was not written");
        return 1;
    }
    if (options_.autoPlay) return ReportAutoPlay(frames);
    return 0;
}

// The stage plays through its real end (the result popup, or the continue offer after a loss); the
// play-test's step after it ends the run instead of loading the next one.
void Program::StartAutoPlay() {
    EditorAutoModeControll::_isAutoMode = true;
    StageManager::onAutoRunEnd = [this](const StageManager::StageResult& result) {
        // Only the first result counts. Quit makes the loop condition fail, so no further frame
        // starts after the current one.
        if (!autoResult_) {
            autoResult_ = result;
            autoFrames_ = engine::Time::frameCount();
            engine::Application::Quit();
        }
        return true;
    };
}

int Program::ReportAutoPlay(int64_t frameLimit) {
    // The callback and the mode flag are static state that outlives this run, so both are put
    // back.
    StageManager::onAutoRunEnd = nullptr;
    EditorAutoModeControll::_isAutoMode = false;
    if (!autoResult_) {
        std::printf("stage %d: no end within %lld frames\n", options_.stage.value_or(0), static_cast<long long>(frameLimit));
        std::fflush(stdout);
        return 1;
    }
    const auto& r = *autoResult_;
    // A lost stage is still a finished run: it prints its line with 0 stars and returns 0. Code 1
    // is kept for a run without a result.
    std::printf("stage %d: %s, %d moves left, score %d, %d stars, %d moves played, %lld frames\n", r.stage,
                r.won ? "won" : "lost", r.movesLeft, r.score, r.won ? r.stars : 0, r.movesPlayed,
                static_cast<long long>(autoFrames_));
    std::fflush(stdout);
    return 0;
}
