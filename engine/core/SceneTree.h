#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Camera2D.h"
#include "engine/core/Canvas.h"
#include "engine/core/EventLog.h"
#include "engine/core/GuiInput.h"
#include "engine/core/Input.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Node.h"
#include "engine/core/PhysicsWorld.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/core/Tween.h"

namespace engine {

class CanvasItem;

// Owns the running game's nodes and drives a frame:
//   1. input: queued events go to the GUI first, the rest to the action map;
//   2. physics: fixed 60 Hz steps (PhysicsProcess, then area overlaps), each of
//      1/60 s x time scale; a headless frame of 1/60 s makes exactly one step;
//   3. process: Process(real delta x time scale), parent first;
//   4. tree timers (keep running while paused; one made in this frame counts from the next),
//      then tweens (stop with their node);
//   5. deferred frees, then a pending scene change.
// Drawing is separate (Draw), so a headless run draws only the frames it screenshots.
// The time scale lives here rather than in a global: the tree is the one clock of the game.
class SceneTree {
public:
    static constexpr double kPhysicsDelta = 1.0 / 60.0;
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* GetRoot() const { return root_.get(); }
    Node* GetCurrentScene() const { return currentScene_.Get(); }
    const std::string& GetCurrentScenePath() const { return currentScenePath_; }

    // Scene changes take effect at the end of the frame: the tree unpauses, the time scale
    // returns to 1 and sceneChanging lets services stop sounds and take back pooled objects.
    void ChangeScene(std::unique_ptr<Node> scene, std::string path = {});
    // False (and no change) when no builder is registered for the path.
    bool ChangeSceneToPath(std::string_view path);
    bool ReloadCurrentScene();
    // Swaps the scene in at once; for start-up and tests, never from inside a frame.
    void SetCurrentSceneNow(std::unique_ptr<Node> scene, std::string path = {});

    void Step(double realDelta);
    void Draw(Canvas& canvas);

    std::uint64_t GetFrame() const { return frame_; }
    // Game time: the sum of scaled frame deltas.
    double GetTime() const { return time_; }
    double GetTimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }
    bool IsPaused() const { return paused_; }
    // Asks the program running the tree to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool IsQuitRequested() const { return quitRequested_; }
    void SetPaused(bool paused) { paused_ = paused; }

    std::shared_ptr<SceneTreeTimer> CreateTimer(double seconds);
    std::shared_ptr<Tween> CreateTween(Node* owner);

    void PushInputEvent(InputEvent event) { pendingEvents_.push_back(std::move(event)); }
    Input& GetInput() { return input_; }
    GuiInput& GetGui() { return gui_; }
    PhysicsWorld& GetPhysics() { return physics_; }
    Random& GetRandom() { return random_; }
    SceneRegistry& GetScenes() { return scenes_; }

    void SetCurrentCamera(Camera2D* camera) { camera_ = NodeRef<Camera2D>(camera); }
    Camera2D* GetCurrentCamera() const { return camera_.Get(); }
    // World space to canvas: the current camera's view, identity without one.
    Transform2D GetCanvasTransform() const;

    void SetEventLog(EventLog* log) { log_ = log; }
    // Whether Log writes anywhere: callers on hot paths build their fields only then.
    bool IsLogging() const { return log_ && log_->IsOpen(); }
    // Writes one line to the run's log, stamped with the frame and game time.
    void Log(std::string_view event, const nlohmann::json& fields = nlohmann::json::object());

    Signal<> sceneChanging;

private:
    friend class Node;

    void RunInput();
    void RunPhysics(double realDelta);
    void RunTimers(double delta);
    void RunTweens(double delta);
    void FlushFrees();
    void ApplyPendingScene();
    void QueueFree(Node* node);
    // True while the enter, ready or exit hooks of the node or of one below it are running.
    bool IsChanging(const Node& node) const;
    // The removals put off while their nodes were changing, once no change runs.
    void RunDeferredRemovals();
    // What one pass over the tree learns about an item, so sorting compares plain numbers.
    struct DrawEntry {
        CanvasItem* item;
        int layer;
        int z;
        Transform2D toCanvas;
        std::size_t order;
    };
    void CollectDrawables(Node* node, int layer, int parentZ, const Transform2D& parentToCanvas);

    struct PendingScene {
        std::unique_ptr<Node> scene;
        std::string path;
    };

    std::unique_ptr<Node> root_;
    NodeRef<Node> currentScene_;
    std::string currentScenePath_;
    std::unique_ptr<PendingScene> pendingScene_;
    std::vector<InputEvent> pendingEvents_;
    std::vector<InputEvent> frameEvents_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<NodeRef<Node>> freeQueue_;
    // The nodes being added or removed whose hooks are running, outermost first.
    std::vector<Node*> changing_;
    std::vector<std::pair<NodeRef<Node>, NodeRef<Node>>> deferredRemovals_;
    // What the put-off removals took out, freed with the frame's other frees.
    std::vector<std::unique_ptr<Node>> removed_;
    std::vector<DrawEntry> drawables_;
    Input input_;
    GuiInput gui_;
    PhysicsWorld physics_;
    Random random_;
    SceneRegistry scenes_;
    NodeRef<Camera2D> camera_;
    EventLog* log_ = nullptr;
    std::uint64_t frame_ = 0;
    double time_ = 0.0;
    double timeScale_ = 1.0;
    double physicsAccumulator_ = 0.0;
    bool paused_ = false;
    bool quitRequested_ = false;
};

}  // namespace engine
