/*
 * Checks timers by stepping a scene tree in fixed frames and noting the frame number at which each
 * timeout arrives. Both kinds are covered: timers created by the tree and Timer nodes placed in
 * the scene. Timeouts are signals, so tests connect a handler, start the timer, step the tree, and
 * then compare frames or flags. Table tests build a new tree for each case so that frame numbers
 * begin again at 1.
 */
#include "engine/core/Timer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/SceneTree.h"

namespace engine {
namespace {

// Sixty steps make one second at normal time scale, so a wait of 0.25 s takes 15 frames.
constexpr double kFrame = 1.0 / 60.0;

void StepFrames(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.Step(kFrame);
}

// Runs a function in its Process, to act from inside a frame at a chosen place in the tree.
class ProcessHook : public Node {
public:
    explicit ProcessHook(std::function<void()> onProcess) : onProcess_(std::move(onProcess)) {}

protected:
    void Process(double /*delta*/) override { onProcess_(); }

private:
    std::function<void()> onProcess_;
};

// Holds a tree with an empty scene and the log filled by Watch. The tree owns the scene, so the
// scene pointer is valid only while that scene stays current.
class TimerTest : public ::testing::Test {
protected:
    TimerTest() {
        tree.SetCurrentSceneNow(std::make_unique<Node>());
        scene = tree.GetCurrentScene();
    }

    // Records the frames on which the timer times out.
    std::vector<std::uint64_t>& Watch(Timer* timer) {
        // The handler reads the frame number while the tree is stepping, so the log holds the
        // frame of the timeout itself.
        timer->timeout.Connect([this] { fired.push_back(tree.GetFrame()); });
        return fired;
    }

    SceneTree tree;
    Node* scene = nullptr;
    std::vector<std::uint64_t> fired;
};

TEST_F(TimerTest, TreeTimersRunThroughPauseWhileTimerNodesPauseWithTheirNode) {
    struct Case {
        const char* name;
        bool paused;
        double timeScale;
        ProcessMode timerMode;
        int frames;
        bool treeTimerFired;
        bool timerNodeFired;
    };
    // Frame counts sit on either side of the deadline: at 1.5x, 39 frames give 0.975 s and 40 give
    // 1.0 s. The paused 1.5x case also shows that tree timers keep following the time scale, as 40
    // unscaled frames would reach only 0.67 s.
    const std::vector<Case> cases = {
        {"1x, a frame short", false, 1.0, ProcessMode::Inherit, 59, false, false},
        {"1x", false, 1.0, ProcessMode::Inherit, 60, true, true},
        {"1.5x, a frame short", false, 1.5, ProcessMode::Inherit, 39, false, false},
        {"1.5x", false, 1.5, ProcessMode::Inherit, 40, true, true},
        {"paused 1x", true, 1.0, ProcessMode::Inherit, 60, true, false},
        {"paused 1.5x", true, 1.5, ProcessMode::Inherit, 40, true, false},
        {"paused for long", true, 1.0, ProcessMode::Inherit, 600, true, false},
        {"paused, timer always processes", true, 1.0, ProcessMode::Always, 60, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        auto* timer = caseTree.GetCurrentScene()->CreateChild<Timer>();
        timer->SetProcessMode(c.timerMode);
        bool timerNodeFired = false;
        timer->timeout.Connect([&] { timerNodeFired = true; });
        timer->Start(1.0);
        bool treeTimerFired = false;
        caseTree.CreateTimer(1.0)->timeout.Connect([&] { treeTimerFired = true; });
        // Paused only after both timers have started, so the pause has to hold back a timer that
        // is already running.
        caseTree.SetPaused(c.paused);
        caseTree.SetTimeScale(c.timeScale);

        StepFrames(caseTree, c.frames);

        EXPECT_EQ(treeTimerFired, c.treeTimerFired);
        EXPECT_EQ(timerNodeFired, c.timerNodeFired);
    }
}

TEST_F(TimerTest, StartedInsideAFrameCountsFromTheNextFrameWhereverItSits) {
    struct Case {
        const char* name;
        double seconds;
        bool timerBeforeStarter;
        std::uint64_t expectedFrame;
    };
    // A start during frame 1 must not count that frame's time. One second then spans frames 2 to
    // 61, and a wait of zero or less ends on frame 2, whichever sibling is processed first.
    const std::vector<Case> cases = {
        {"zero, started by an earlier sibling", 0.0, false, 2},
        {"zero, started by a later sibling", 0.0, true, 2},
        {"negative", -1.0, false, 2},
        {"one second, earlier sibling", 1.0, false, 61},
        {"one second, later sibling", 1.0, true, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        Node* caseScene = caseTree.GetCurrentScene();
        Timer* timer = nullptr;
        // Captures timer by reference because in one order the hook is created before the timer
        // exists; the pointer is set before the first step.
        auto start = [&] {
            // Limits the start to one frame; starting on each frame would keep resetting the
            // countdown.
            if (caseTree.GetFrame() == 1) timer->Start(c.seconds);
        };
        if (c.timerBeforeStarter) {
            timer = caseScene->CreateChild<Timer>();
            caseScene->CreateChild<ProcessHook>(start);
        } else {
            caseScene->CreateChild<ProcessHook>(start);
            timer = caseScene->CreateChild<Timer>();
        }
        std::vector<std::uint64_t> frames;
        timer->timeout.Connect([&] { frames.push_back(caseTree.GetFrame()); });

        StepFrames(caseTree, 90);

        // Comparing the whole list also proves that the timer fired just once in 90 frames.
        EXPECT_EQ(frames, std::vector<std::uint64_t>{c.expectedFrame});
    }
}

TEST_F(TimerTest, StartOfZeroOutsideAFrameFiresOnTheFirstFrame) {
    auto* timer = scene->CreateChild<Timer>();
    Watch(timer);
    timer->Start(0.0);

    StepFrames(tree, 3);

    // Started between frames, the timer gets the whole first step, unlike a start made inside
    // frame 1, which waits until frame 2.
    EXPECT_EQ(fired, std::vector<std::uint64_t>{1});
    EXPECT_TRUE(timer->IsStopped());
}

TEST_F(TimerTest, TimeLeftCountsDownAndIsZeroWhenStopped) {
    auto* timer = scene->CreateChild<Timer>();
    Watch(timer);
    EXPECT_TRUE(timer->IsStopped());
    EXPECT_EQ(timer->TimeLeft(), 0.0);

    timer->Start(1.0);
    EXPECT_FALSE(timer->IsStopped());
    EXPECT_DOUBLE_EQ(timer->TimeLeft(), 1.0);
    StepFrames(tree, 30);
    // Thirty frames use up half of the second; the tolerance allows for rounding in the repeated
    // subtraction of 1/60.
    EXPECT_NEAR(timer->TimeLeft(), 0.5, 1e-9);

    timer->Stop();
    EXPECT_TRUE(timer->IsStopped());
    EXPECT_EQ(timer->TimeLeft(), 0.0);
    // Sixty more frames would pass the half second that was left, so an empty log shows that Stop
    // cancelled the timeout.
    StepFrames(tree, 60);
    EXPECT_TRUE(fired.empty());

    timer->Start(0.5);
    StepFrames(tree, 30);
    EXPECT_EQ(fired.size(), 1u);
    // A one-shot timer stops itself after its timeout.
    EXPECT_TRUE(timer->IsStopped());
    EXPECT_EQ(timer->TimeLeft(), 0.0);
}

TEST_F(TimerTest, RepeatingTimerCarriesTheOvershoot) {
    auto* timer = scene->CreateChild<Timer>();
    Watch(timer);
    timer->SetOneShot(false);
    // 0.04 s is 2.4 frames: timeouts at 0.04, 0.08, 0.12, 0.16 s land on frames 3, 5, 8, 10.
    timer->Start(0.04);

    StepFrames(tree, 10);

    // Dropping the overshoot would round each wait up to three frames and give 3, 6, 9.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{3, 5, 8, 10}));
    EXPECT_FALSE(timer->IsStopped());
}

TEST_F(TimerTest, AutostartStartsWithTheWaitTimeWhenReady) {
    auto timer = std::make_unique<Timer>();
    timer->SetAutostart(true);
    timer->SetWaitTime(0.5);
    // The raw pointer is taken before ownership moves into the scene; the node itself stays at the
    // same address.
    Watch(timer.get());
    scene->AddChild(std::move(timer));

    StepFrames(tree, 60);

    // No Start call is made: entering the tree begins the 0.5 s wait, which ends after 30 frames.
    EXPECT_EQ(fired, std::vector<std::uint64_t>{30});
}

TEST_F(TimerTest, TimeoutHandlerMayRestartTheTimer) {
    auto* timer = scene->CreateChild<Timer>();
    Watch(timer);
    // Connected after the handler from Watch, so the frame is logged before the restart.
    timer->timeout.Connect([timer] {
        if (timer->GetTree()->GetFrame() < 40) timer->Start(0.25);
    });
    timer->Start(0.25);

    StepFrames(tree, 90);

    // Restarts on frames 15 and 30 each count 15 frames from the following one. Frame 45 is past
    // the limit of 40, so the timer then stays stopped.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{15, 30, 45}));
}

}  // namespace
}  // namespace engine
