/*
 * Runs a node tree frame by frame and draws it on request. Step passes control through input,
 * physics, node processing, timers and tweens, and code called on the way asks for frees and scene
 * changes through queues. These are worked off only at the end, when the frame's own passes over
 * the tree are done. Draw works apart from Step: it flattens the visible tree into one list, sorts
 * it and paints it.
 */
#include "engine/core/SceneTree.h"

#include <algorithm>

#include "engine/core/CanvasItem.h"
#include "engine/core/CanvasLayer.h"

namespace engine {

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    root_->SetProcessMode(ProcessMode::Pausable);
    root_->PropagateEnterTree(this);
    root_->PropagateReady();
}

// The root is destroyed in the body because members die in reverse order of declaration: left to
// itself, root_ would outlive physics_, input_ and the queues that its nodes may still reach.
SceneTree::~SceneTree() {
    removed_.clear();
    // What exit hooks remove on the way out goes with the rest.
    changing_.push_back(root_.get());
    // With the root still listed in changing_, RunDeferredRemovals returns at once, so no put-off
    // removal alters the tree during this walk.
    root_->PropagateExitTree();
    root_.reset();
}

// The last request in a frame wins: a second call destroys the scene that was waiting. A null
// scene is a request too, and leaves the tree without a current scene.
void SceneTree::ChangeScene(std::unique_ptr<Node> scene, std::string path) {
    pendingScene_ = std::make_unique<PendingScene>(PendingScene{std::move(scene), std::move(path)});
}

bool SceneTree::ChangeSceneToPath(std::string_view path) {
    // The builder runs right away; only the finished scene's entry into the tree waits.
    std::unique_ptr<Node> scene = scenes_.Instantiate(path);
    if (!scene) return false;
    ChangeScene(std::move(scene), std::string(path));
    return true;
}

bool SceneTree::ReloadCurrentScene() {
    std::string path = currentScenePath_;
    return ChangeSceneToPath(path);
}

void SceneTree::SetCurrentSceneNow(std::unique_ptr<Node> scene, std::string path) {
    // Listeners run while the old scene is still in the tree, so they can reach its nodes.
    sceneChanging.Emit();
    paused_ = false;
    timeScale_ = 1.0;
    if (Node* old = currentScene_.Get()) {
        root_->RemoveChild(old);
    }
    // Set before AddChild, so enter and ready hooks of the new scene already find it through
    // GetCurrentScene.
    currentScene_ = NodeRef<Node>(scene.get());
    currentScenePath_ = std::move(path);
    Log("scene", {{"path", currentScenePath_}});
    if (scene) root_->AddChild(std::move(scene));
}

void SceneTree::Step(double realDelta) {
    // Counted first, so a timer made anywhere in this frame carries this number and RunTimers
    // skips it.
    ++frame_;
    const double delta = realDelta * timeScale_;
    time_ += delta;
    RunInput();
    // Real time decides how many steps run and the scale only shortens each: at scale 0.5 a 1/60 s
    // frame still makes one step, of 1/120 s.
    RunPhysics(realDelta);
    root_->PropagateProcess(delta, false, !paused_);
    RunTimers(delta);
    // Runs after the timers, so a tween made by a timeout handler can take its first step in this
    // frame.
    RunTweens(delta);
    FlushFrees();
    ApplyPendingScene();
}

void SceneTree::RunInput() {
    input_.BeginFrame(frame_);
    // Events pushed by handlers go to the other list and wait for the next frame, so the loop's
    // iterators stay valid.
    frameEvents_.swap(pendingEvents_);
    for (const InputEvent& event : frameEvents_) {
        if (!gui_.HandleEvent(root_.get(), event)) input_.Apply(event);
    }
    frameEvents_.clear();
}

void SceneTree::RunPhysics(double realDelta) {
    // A small tolerance keeps a run of exact 1/60 s frames at one step each.
    physicsAccumulator_ += realDelta;
    int steps = 0;
    // Time short of a step is carried over: at 1/144 s a frame, the first two frames make no step
    // and the third makes one.
    while (physicsAccumulator_ + 1e-9 >= kPhysicsDelta && steps < kMaxPhysicsStepsPerFrame) {
        physicsAccumulator_ -= kPhysicsDelta;
        ++steps;
        root_->PropagateProcess(kPhysicsDelta * timeScale_, true, !paused_);
        physics_.Step();
    }
    // At the limit the backlog is dropped: a 0.5 s frame is due 30 steps, makes 8 and forgets the
    // rest, so one slow frame does not burden the next ones.
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;
}

// The tree shares ownership until the timer fires, so a caller may drop the returned pointer and
// still get the timeout.
std::shared_ptr<SceneTreeTimer> SceneTree::CreateTimer(double seconds) {
    auto timer = std::make_shared<SceneTreeTimer>(seconds, frame_);
    timers_.push_back(timer);
    return timer;
}

void SceneTree::RunTimers(double delta) {
    // Timers made while others fire are left out: they start counting next frame.
    const std::size_t count = timers_.size();
    bool anyFired = false;
    for (std::size_t i = 0; i < count; ++i) {
        // The list keeps the timer alive: handlers can only add timers, which may move the
        // list's pointers but not the timers.
        SceneTreeTimer* timer = timers_[i].get();
        anyFired |= timer->Step(delta, frame_);
    }
    // Erased only after the loop, which walks by index.
    if (anyFired) std::erase_if(timers_, [](const auto& t) { return t->HasFired(); });
}

std::shared_ptr<Tween> SceneTree::CreateTween(Node* owner) {
    auto tween = std::make_shared<Tween>(owner);
    tweens_.push_back(tween);
    return tween;
}

void SceneTree::RunTweens(double delta) {
    const std::size_t count = tweens_.size();
    bool anyOver = false;
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = tweens_[i];
        Node* owner = tween->GetOwner();
        // A skipped tween stays in the list and goes on once its owner can process again. A tween
        // without an owner runs even while the tree is paused.
        if (owner && !owner->CanProcess()) continue;
        if (!tween->Step(delta)) {
            tween->Kill();
            anyOver = true;
        }
    }
    if (anyOver) std::erase_if(tweens_, [](const auto& t) { return !t->IsValid(); });
}

// Kept as a NodeRef, so a node queued twice, or freed earlier with its parent, reads as null in
// FlushFrees and is skipped.
void SceneTree::QueueFree(Node* node) { freeQueue_.emplace_back(node); }

bool SceneTree::IsChanging(const Node& node) const {
    return std::any_of(changing_.begin(), changing_.end(), [&node](const Node* changing) {
        return changing == &node || node.IsAncestorOf(changing);
    });
}

void SceneTree::RunDeferredRemovals() {
    if (!changing_.empty()) return;
    while (!deferredRemovals_.empty()) {
        auto batch = std::move(deferredRemovals_);
        // A moved-from vector has no guaranteed content. Clearing it gives removals asked for
        // during the batch an empty list, which the outer loop then takes up.
        deferredRemovals_.clear();
        for (const auto& [parent, child] : batch) {
            // Gone already when the removal that was running took the child itself.
            if (parent && child && child->GetParent() == parent.Get())
                removed_.push_back(parent->RemoveChild(child.Get()));
        }
    }
}

void SceneTree::FlushFrees() {
    // Freeing may queue more frees (exit handlers); keep going until none is left.
    while (!freeQueue_.empty()) {
        std::vector<NodeRef<Node>> batch;
        batch.swap(freeQueue_);
        for (const NodeRef<Node>& ref : batch) {
            Node* node = ref.Get();
            if (!node) continue;
            // A node without a parent is not owned by the tree, or is the root, and is left alone.
            if (Node* parent = node->GetParent()) {
                parent->RemoveChild(node);
            }
        }
    }
    removed_.clear();
}

void SceneTree::ApplyPendingScene() {
    if (!pendingScene_) return;
    // Taken out first, so a ChangeScene called during the swap is kept as a new request for the
    // next frame.
    std::unique_ptr<PendingScene> pending = std::move(pendingScene_);
    SetCurrentSceneNow(std::move(pending->scene), std::move(pending->path));
}

Transform2D SceneTree::GetCanvasTransform() const {
    const Camera2D* camera = camera_.Get();
    return camera && camera->IsInsideTree() ? camera->GetCanvasTransform() : Transform2D{};
}

void SceneTree::Log(std::string_view event, const nlohmann::json& fields) {
    if (log_) log_->Write(frame_, time_, event, fields);
}

void SceneTree::CollectDrawables(Node* node, int layer, int parentZ,
                                 const Transform2D& parentToCanvas) {
    int z = parentZ;
    Transform2D toCanvas = parentToCanvas;
    if (node->IsCanvasLayer()) {
        auto canvasLayer = static_cast<CanvasLayer*>(node);
        if (!canvasLayer->IsVisible()) return;
        layer = canvasLayer->GetLayer();
        z = 0;
        // Built from the camera's view, not from parentToCanvas, so transforms of items above the
        // layer do not move it.
        toCanvas = canvasLayer->GetCanvasTransform(GetCanvasTransform());
    } else if (node->IsCanvasItem()) {
        auto item = static_cast<CanvasItem*>(node);
        if (!item->IsVisible()) return;
        // Under a parent at z 5, an item with index 2 gets 7 when relative and 2 when not.
        z = item->IsZRelative() ? parentZ + item->GetZIndex() : item->GetZIndex();
        toCanvas = parentToCanvas * item->GetTransform();
        drawables_.push_back({item, layer, z, toCanvas, drawables_.size()});
    }
    node->ForEachChild([&](Node* child) { CollectDrawables(child, layer, z, toCanvas); });
}

void SceneTree::Draw(Canvas& canvas) {
    drawables_.clear();
    CollectDrawables(root_.get(), 0, 0, GetCanvasTransform());
    // Tree order breaks ties, so a sort that needs no buffer keeps it; a frame already in
    // order, as most are, is only checked.
    auto drawsFirst = [](const DrawEntry& a, const DrawEntry& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.z != b.z) return a.z < b.z;
        return a.order < b.order;
    };
    if (!std::is_sorted(drawables_.begin(), drawables_.end(), drawsFirst))
        std::sort(drawables_.begin(), drawables_.end(), drawsFirst);
    // The entries hold plain pointers, so an item's Draw must not free nodes.
    for (const DrawEntry& entry : drawables_) entry.item->Draw(canvas, entry.toCanvas);
}

}  // namespace engine
