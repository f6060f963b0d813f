/*
 * Checks how coroutines started on a node wait, resume and end, with time moved by hand through
 * SceneTree::Step. The free coroutines at the top await a timer, a signal or another task and then
 * leave a trace, a flag or a frame number, in storage owned by the test. A test starts one with
 * StartCoroutine, steps a fixed number of frames and compares the trace. Tree, signal and storage
 * are passed as plain pointers, so they have to outlive every possible resume.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "engine/core/SignalAwaiter.h"
#include "engine/core/Task.h"
#include "engine/core/Timer.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void StepFrames(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.Step(kFrame);
}

Task WaitTreeTimer(SceneTree* tree, double seconds, bool* resumed) {
    co_await tree->CreateTimer(seconds);
    *resumed = true;
}

Task WaitSignal(Signal<>* signal, bool* resumed) {
    co_await *signal;
    *resumed = true;
}

// The inner task writes into a local that lives in this coroutine's frame while both are
// suspended. Copying innerResumed instead of writing true makes a test fail if the outer wait went
// on before the inner one had ended.
Task WaitTask(SceneTree* tree, bool* resumed) {
    bool innerResumed = false;
    co_await WaitTreeTimer(tree, 1.0, &innerResumed);
    *resumed = innerResumed;
}

// The waits are taken by value because the coroutine outlives the call that starts it: a reference
// to a caller's temporary such as {1.5, 1.0} would dangle after the first suspension.
Task RecordWaits(SceneTree* tree, std::vector<double> waits, std::vector<std::uint64_t>* frames) {
    for (double seconds : waits) {
        co_await tree->CreateTimer(seconds);
        frames->push_back(tree->GetFrame());
    }
}

Task RecordInner(SceneTree* tree, std::vector<std::uint64_t>* frames) {
    co_await tree->CreateTimer(0.5);
    frames->push_back(tree->GetFrame());
}

Task RecordOuter(SceneTree* tree, std::vector<std::uint64_t>* frames) {
    co_await RecordInner(tree, frames);
    frames->push_back(tree->GetFrame());
    co_await tree->CreateTimer(0.25);
    frames->push_back(tree->GetFrame());
}

class CoroutineTest : public ::testing::Test {
protected:
    CoroutineTest() {
        tree.SetCurrentSceneNow(std::make_unique<Node>());
        scene = tree.GetCurrentScene();
    }

    SceneTree tree;
    Node* scene = nullptr;
};

TEST_F(CoroutineTest, CoroutineOfAFreedNodeNeverResumes) {
    struct Case {
        const char* name;
        std::function<Task(SceneTree*, Signal<>*, bool*)> start;
    };
    const std::vector<Case> cases = {
        {"tree timer", [](SceneTree* t, Signal<>*, bool* r) { return WaitTreeTimer(t, 1.0, r); }},
        {"signal", [](SceneTree*, Signal<>* s, bool* r) { return WaitSignal(s, r); }},
        {"awaited task", [](SceneTree* t, Signal<>*, bool* r) { return WaitTask(t, r); }},
    };
    for (const Case& c : cases) {
        for (bool freeNode : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (freeNode ? ", node freed" : ", node kept"));
            Signal<> signal;
            bool resumed = false;
            auto* node = scene->CreateChild<Node>();
            node->StartCoroutine(c.start(&tree, &signal, &resumed));
            // 30 frames are half of the 1 s wait, so the node is freed while its coroutine is
            // still suspended.
            StepFrames(tree, 30);
            if (freeNode) node->QueueFree();
            StepFrames(tree, 30);
            // The tree timer fires on frame 60; the signal follows.
            signal.Emit();
            StepFrames(tree, 30);

            EXPECT_EQ(resumed, !freeNode);
            // Both ways must leave no connection behind: a finished wait is disconnected, and a
            // wait dropped with its node has to withdraw itself.
            EXPECT_EQ(signal.ConnectionCount(), 0u);
        }
    }
}

TEST_F(CoroutineTest, SignalSourceFreedBeforeTheWaitingNode) {
    auto* source = scene->CreateChild<Timer>();
    auto* waiter = scene->CreateChild<Node>();
    bool resumed = false;
    waiter->StartCoroutine(WaitSignal(&source->timeout, &resumed));

    // The order matters: the awaited signal goes first, while the waiter still holds a coroutine
    // suspended on it, and the waiter follows a frame later.
    source->QueueFree();
    StepFrames(tree, 1);
    waiter->QueueFree();
    StepFrames(tree, 1);

    EXPECT_FALSE(resumed);
}

TEST_F(CoroutineTest, AwaitingATaskResumesWhenItEnds) {
    std::vector<std::uint64_t> frames;
    scene->StartCoroutine(RecordOuter(&tree, &frames));

    StepFrames(tree, 60);

    // The inner wait ends on frame 30 and the outer one goes on at once; a wait started while
    // tree timers fire counts from the next frame.
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{30, 30, 45}));
    EXPECT_EQ(scene->RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, ChainedWaitsLandOnTheirFrames) {
    struct Case {
        const char* name;
        bool paused;
        double timeScale;
        std::vector<std::uint64_t> frames;
    };
    // "Wait 1.5 s, then 1 s" in frames of 1/60 s: 90 + 60 at 1x, 60 + 40 at 1.5x.
    const std::vector<Case> cases = {
        {"1x", false, 1.0, {90, 150}},
        {"1.5x", false, 1.5, {60, 100}},
        {"paused", true, 1.0, {90, 150}},
        {"paused 1.5x", true, 1.5, {60, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        caseTree.SetPaused(c.paused);
        caseTree.SetTimeScale(c.timeScale);
        std::vector<std::uint64_t> frames;
        caseTree.GetCurrentScene()->StartCoroutine(RecordWaits(&caseTree, {1.5, 1.0}, &frames));

        // 200 frames run well past the latest expected frame, 150, so an extra resume would show
        // up as an extra entry.
        StepFrames(caseTree, 200);

        EXPECT_EQ(frames, c.frames);
    }
}

}  // namespace
}  // namespace engine
