/*
 * Carries one run of the game from a checked command line to an exit status. Start prepares
 * everything in dependency order: scenes, scripted input, log, seed, audio, services, battle and
 * then the first scene. After that, one of two loops repeats the same cycle of feeding input,
 * stepping the tree, updating the audio and perhaps saving a screenshot, until IsOver says stop.
 * The tree's frame counter ties the parts together, since script steps, the frame limit and the
 * screenshot are all timed by it.
 */
#include "app/GameApp.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <iostream>

#include "app/BattleLaunch.h"
#include "app/SceneCatalog.h"
#include "engine/core/RecordingAudioBackend.h"
#include "engine/sdl/Screenshot.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlTextureLoader.h"
#include "engine/sdl/Window.h"
#include "game/BattleManager/BattleManager.h"
#include "game/GUI/BattleControl/BattleControl.h"
#include "game/GameServices/GameServices.h"
#include "game/GameSettings/GameSettings.h"
#include "game/Global/Global.h"
#include "game/ObjectManager/ObjectManager.h"

namespace app {

namespace {

using Clock = std::chrono::steady_clock;

// Without vsync (a software renderer) the loop would spin; it is held near this instead.
constexpr double kFrameTime = 1.0 / 60.0;

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// Sleeps for what remains of the frame, cut down to whole milliseconds: after 6 ms of work about
// 10.67 ms are left and the delay is 10. A frame that ran over its time doesn't wait.
void HoldFrameRate(Clock::time_point frameStart) {
    const double left = kFrameTime - SecondsBetween(frameStart, Clock::now());
    if (left > 0.0)
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

int Fail(int status, const std::string& message) {
    std::cerr << "lanedefence: " << message << '\n';
    return status;
}

}  // namespace

GameApp::GameApp(CommandLine commandLine) : commandLine_(std::move(commandLine)) {}

// Defined here because the header only forward-declares GameServices, Window and Screenshot, and
// their unique_ptr members need the complete types to destroy them.
GameApp::~GameApp() = default;

int GameApp::Run() {
    std::string error;
    if (!Start(error))
        return Fail(2, error);
    try {
        const int status = commandLine_.headless ? RunHeadless() : RunWindowed();
        // Reached after a failed screenshot too, as the loops report that by returning 1; an
        // exception skips it.
        LogPool();
        return status;
    } catch (const std::exception& e) {
        return Fail(1, e.what());
    }
}

bool GameApp::Start(std::string& error) {
    if (!commandLine_.headless) {
        // An empty string means a display is available. Asking first gives the hint about
        // --headless before anything is opened.
        error = engine::Window::DisplayMissing();
        if (!error.empty()) {
            error += "; run with --headless to play without a window";
            return false;
        }
    }
    SceneCatalog::RegisterAll(tree_.GetScenes());
    const std::string scene = FirstScene();
    if (!tree_.GetScenes().Has(scene)) {
        error = "unknown scene '" + scene + "'";
        return false;
    }
    if (!commandLine_.inputFile.empty()) {
        script_ = InputScript::Load(commandLine_.inputFile, error);
        if (!script_)
            return false;
    }
    if (!commandLine_.logFile.empty()) {
        if (!log_.Open(commandLine_.logFile)) {
            error = "cannot write log file '" + commandLine_.logFile + "'";
            return false;
        }
        tree_.SetEventLog(&log_);
    }
    // Seeded before the audio and the services receive the tree, so whatever they or the first
    // scene draw already follows the seed.
    if (commandLine_.seed)
        tree_.GetRandom().Seed(*commandLine_.seed);
    StartAudio();
    StartServices();
    // Needs the services, and must come before the scene is instantiated so that the battle scene
    // finds its level, difficulty and debuffs in place.
    if (!commandLine_.level.empty() && !BattleLaunch::Apply(commandLine_, *services_, error))
        return false;
    tree_.SetCurrentSceneNow(tree_.GetScenes().Instantiate(scene), scene);
    return true;
}

// An explicit --scene wins even when --level is given; the battle is still handed over by Start in
// that case.
std::string GameApp::FirstScene() const {
    if (!commandLine_.scene.empty())
        return commandLine_.scene;
    return std::string(commandLine_.level.empty() ? SceneCatalog::kDefault : SceneCatalog::kBattle);
}

void GameApp::StartAudio() {
    // A headless run plays nothing aloud, but every play still reaches the log.
    audioBackend_ = commandLine_.headless
                        ? std::make_shared<engine::RecordingAudioBackend>(1.0)
                        : engine::SdlAudioBackend::OpenOrSilent(
                              [](const std::string& line) { std::cerr << line << '\n'; });
    audio_ =
        std::make_unique<engine::Audio>(audioBackend_, tree_.GetRandom(), commandLine_.dataDir);
    audio_->played.Connect([this](const std::string& file, const std::string& bus) {
        tree_.Log("sound", {{"file", file}, {"bus", bus}});
    });
    // Connected before Start sets the first scene, so sounds of one scene don't carry on into the
    // next.
    tree_.sceneChanging.Connect([this] { audio_->StopAll(); });
}

void GameApp::StartServices() {
    services_ =
        std::make_unique<GameServices>(tree_, *audio_, commandLine_.dataDir, commandLine_.userDir);
    services_->Textures().SetLoader(
        [loader = engine::SdlTextureLoader{}](const std::string& fullPath) {
            return loader.Load(fullPath);
        });
    services_->GetGlobal().debug = commandLine_.debug;
    services_->Settings().changed.Connect([this] { ApplyWindowSettings(); });
}

// Called for each settings change and once when the window opens. The window is null in a headless
// run and while Start runs, and then there is nothing to apply.
void GameApp::ApplyWindowSettings() {
    if (!window_)
        return;
    GameSettings& settings = services_->Settings();
    if (!window_->SetFullscreen(settings.IsFullScreen())) {
        std::cerr << "lanedefence: the display did not take full screen; playing in a window\n";
        // Saved, so the next start does not try again; the change applies the windowed mode.
        settings.SetFullScreen(false);
        // The scale mode is left to the call that the settings change above triggers.
        return;
    }
    window_->SetScaleMode(settings.IsKeepAspect() ? engine::Window::ScaleMode::KeepAspect
                                                  : engine::Window::ScaleMode::Stretch);
}

// IsOver is asked again after the step, so FinishFrame knows that no frame will follow.
int GameApp::RunHeadless() {
    while (!IsOver()) {
        StepFrame(kHeadlessDelta);
        if (!FinishFrame(IsOver()))
            return 1;
    }
    return 0;
}

int GameApp::RunWindowed() {
    window_ = std::make_unique<engine::Window>("Lane Defence");
    ApplyWindowSettings();
    Clock::time_point previous = Clock::now();
    while (!IsOver()) {
        const Clock::time_point start = Clock::now();
        // The cap keeps one slow frame from turning into a huge step: a two-second stall advances
        // the game by 0.1 s.
        const double delta = std::min(SecondsBetween(previous, start), kMaxFrameDelta);
        previous = start;
        PollWindow(*window_);
        StepFrame(delta);
        window_->Render(tree_);
        if (!FinishFrame(IsOver()))
            return 1;
        if (!window_->HasVsync())
            HoldFrameRate(start);
    }
    return 0;
}

// Moves the events on to the tree and empties the vector, which is kept as a member to reuse its
// storage. The quit flag, once set, stays set.
void GameApp::PollWindow(engine::Window& window) {
    window.PollEvents(windowEvents_);
    for (engine::InputEvent& event : windowEvents_)
        Push(std::move(event));
    windowEvents_.clear();
    quitRequested_ = quitRequested_ || window.IsQuitRequested();
}

void GameApp::StepFrame(double delta) {
    if (script_) {
        // The +1 names the frame about to run, so a step for frame 1 is queued before the first
        // call to Step.
        script_->TakeUntil(tree_.GetFrame() + 1,
                           [this](const engine::InputEvent& event) { Push(event); });
    }
    tree_.Step(delta);
    audio_->Update(delta);
}

void GameApp::Push(engine::InputEvent event) {
    tree_.PushInputEvent(std::move(event));
}

// Returns false only when saving fails. With --screenshot-frame 30, the picture is taken after
// frame 30, or after frame 20 if the run ends there. A wanted frame of 0 matches no finished
// frame, which leaves the last one.
bool GameApp::FinishFrame(bool lastFrame) {
    if (commandLine_.screenshotFile.empty() || screenshotTaken_)
        return true;
    const std::uint64_t wanted = commandLine_.screenshotFrame;
    if (!lastFrame && tree_.GetFrame() != wanted)
        return true;
    if (!screenshot_)
        screenshot_ = std::make_unique<engine::Screenshot>();
    screenshot_->Render(tree_);
    screenshotTaken_ = true;
    std::string error;
    if (!screenshot_->SavePng(commandLine_.screenshotFile, error)) {
        Fail(1, error);
        return false;
    }
    return true;
}

// A limit of 0 switches the frame test off. The battle is looked at only with --until-end.
bool GameApp::IsOver() const {
    return quitRequested_ || tree_.IsQuitRequested() ||
           (commandLine_.frames != 0 && tree_.GetFrame() >= commandLine_.frames) ||
           (commandLine_.untilEnd && IsBattleOver());
}

// The same moments as the log's "defeat" and "win".
bool GameApp::IsBattleOver() const {
    // Null while no battle is running, as in the menus, so --until-end keeps going there.
    const BattleControl* battle = services_->GetBattleManager().currentBattleControl.Get();
    if (!battle)
        return false;
    const LevelControl* level = battle->levelControl.Get();
    return battle->IsFailed() || (level && level->arwardCreate);
}

void GameApp::LogPool() {
    const ObjectManager& pool = services_->GetObjectManager();
    tree_.Log("pool", {{"parked", pool.ParkedCount()},
                       {"out", pool.OutCount()},
                       {"alive", pool.AliveCount()},
                       {"peakOut", pool.PeakOutCount()}});
}

}  // namespace app
