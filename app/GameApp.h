#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/core/Audio.h"
#include "engine/core/AudioBackend.h"
#include "engine/core/EventLog.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneTree.h"

class GameServices;

namespace engine {
class Screenshot;
class Window;
}  // namespace engine

namespace app {

// Runs the game as the command line says: builds the game's services for the run (after the
// audio), hands over the battle that --level names, opens the scene, then steps the tree frame
// by frame, windowed on real time or headless on a fixed 1/60 s, feeding it the window's events
// and the scripted input, and takes the screenshot. A windowed run follows the player's
// full-screen and keep-aspect settings. The run's log ends with the object pool's counts, so a
// soak can tell an instance that never came back from one still in use.
class GameApp {
public:
    static constexpr double kHeadlessDelta = 1.0 / 60.0;
    // A stalled frame (a dragged window, a debugger) counts as this much at most.
    static constexpr double kMaxFrameDelta = 0.1;

    explicit GameApp(CommandLine commandLine);
    ~GameApp();

    // The exit status: 0 when the run ended normally, 2 for a bad scene or file, a broken or
    // unplayable level or a broken debuff (after one line on stderr), 1 when the window or the
    // screenshot failed.
    int Run();
    engine::SceneTree& GetTree() { return tree_; }
    // Opened by Run once the command line has been checked.
    engine::Audio& GetAudio() { return *audio_; }
    // Made by Run once the audio is open.
    GameServices& GetServices() { return *services_; }

private:
    bool Start(std::string& error);
    std::string FirstScene() const;
    void StartAudio();
    void StartServices();
    void ApplyWindowSettings();
    int RunHeadless();
    int RunWindowed();
    void PollWindow(engine::Window& window);
    void StepFrame(double delta);
    void Push(engine::InputEvent event);
    bool FinishFrame(bool lastFrame);
    bool IsOver() const;
    bool IsBattleOver() const;
    void LogPool();

    CommandLine commandLine_;
    // Declared before the tree, which may still write to it while its nodes leave.
    engine::EventLog log_;
    engine::SceneTree tree_;
    // After the tree: the audio draws its sound-set picks from the tree's generator.
    std::shared_ptr<engine::AudioBackend> audioBackend_;
    std::unique_ptr<engine::Audio> audio_;
    // After the audio and the tree, which the services use until they are gone.
    std::unique_ptr<GameServices> services_;
    std::unique_ptr<engine::Window> window_;
    std::optional<InputScript> script_;
    std::unique_ptr<engine::Screenshot> screenshot_;
    std::vector<engine::InputEvent> windowEvents_;
    bool quitRequested_ = false;
    bool screenshotTaken_ = false;
};

}  // namespace app
