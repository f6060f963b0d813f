/*
 * Checks tweens, which change values over time as a scene tree is stepped in fixed frames. A node
 * creates a tween, tweeners are added to it as sequential or parallel steps, and stepping the tree
 * advances them until finished is emitted. The tests compare values at known fractions of the
 * duration and the frame numbers of callbacks and of finished. They also cover what ends or holds
 * a tween: a kill, a pause, and the freeing of its owner or its target.
 */
#include "engine/core/Tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Easing.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

void StepFrames(SceneTree& tree, int frames) {
    for (int i = 0; i < frames; ++i) tree.Step(kFrame);
}

// Takes the shared_ptr by value so that the suspended coroutine keeps the tween alive. The frame
// pointer must stay valid until the coroutine resumes, because the result is written after the
// wait.
Task AwaitFinished(std::shared_ptr<Tween> tween, SceneTree* tree, std::uint64_t* frame) {
    co_await tween->Finished();
    *frame = tree->GetFrame();
}

class TweenTest : public ::testing::Test {
protected:
    // The tree owns the scene and the scene owns the sprite, so both members are plain pointers to
    // look through.
    TweenTest() {
        tree.SetCurrentSceneNow(std::make_unique<Node>());
        scene = tree.GetCurrentScene();
        sprite = scene->CreateChild<Node2D>();
    }

    // Creates a tween bound to owner and logs the frame of its finished signal. The log is shared
    // by all tweens of one test, so an empty log means that none of them finished.
    std::shared_ptr<Tween> MakeTween(Node* owner) {
        auto tween = owner->CreateTween();
        tween->finished.Connect([this] { finishedFrames.push_back(tree.GetFrame()); });
        return tween;
    }

    SceneTree tree;
    Node* scene = nullptr;
    Node2D* sprite = nullptr;
    std::vector<std::uint64_t> finishedFrames;
};

TEST_F(TweenTest, EasingCurves) {
    struct Case {
        Transition transition;
        Ease ease;
        float atQuarter;
        float atHalf;
    };
    // The expected values follow from each curve. Quad gives 0.25 * 0.25 = 0.0625 at a quarter for
    // In, 1 - 0.75 * 0.75 = 0.4375 for Out, and 2 * 0.0625 = 0.125 for InOut. Back leaves the 0 to
    // 1 range on purpose: In dips below zero and Out passes one.
    const std::vector<Case> cases = {
        {Transition::Linear, Ease::In, 0.25f, 0.5f},
        {Transition::Linear, Ease::Out, 0.25f, 0.5f},
        {Transition::Linear, Ease::InOut, 0.25f, 0.5f},
        {Transition::Sine, Ease::In, 0.0761205f, 0.2928932f},
        {Transition::Sine, Ease::Out, 0.3826834f, 0.7071068f},
        {Transition::Sine, Ease::InOut, 0.1464466f, 0.5f},
        {Transition::Quad, Ease::In, 0.0625f, 0.25f},
        {Transition::Quad, Ease::Out, 0.4375f, 0.75f},
        {Transition::Quad, Ease::InOut, 0.125f, 0.5f},
        {Transition::Cubic, Ease::In, 0.015625f, 0.125f},
        {Transition::Cubic, Ease::Out, 0.578125f, 0.875f},
        {Transition::Cubic, Ease::InOut, 0.0625f, 0.5f},
        {Transition::Back, Ease::In, -0.0641365f, -0.0876975f},
        {Transition::Back, Ease::Out, 0.8174097f, 1.0876975f},
        {Transition::Back, Ease::InOut, -0.0996818f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "transition " << static_cast<int>(c.transition)
                                          << ", ease " << static_cast<int>(c.ease));
        // Lies far outside every curve, so the first check can pass only if the tween has really
        // written its start value.
        float value = -100.0f;
        auto tween = MakeTween(sprite);
        tween->TweenMethod<float>([&value](float v) { value = v; }, 0.0f, 1.0f, 1.0)
            .SetTransition(c.transition)
            .SetEase(c.ease);

        // A step of no time starts the tweener and applies its start value without using up any of
        // the duration, so the next 15 frames end exactly at a quarter.
        tree.Step(0.0);
        EXPECT_NEAR(value, 0.0f, 1e-6f);
        StepFrames(tree, 15);
        EXPECT_NEAR(value, c.atQuarter, 1e-5f);
        StepFrames(tree, 15);
        EXPECT_NEAR(value, c.atHalf, 1e-5f);
        StepFrames(tree, 30);
        // Compared exactly, because the last write must be the end value and not a rounded result
        // of the curve.
        EXPECT_EQ(value, 1.0f);
    }
}

TEST_F(TweenTest, NodeHelpersStartFromTheCurrentValueAndEndExactly) {
    // Each case adds one tweener and reads the property back as a Vector2, so one comparison
    // serves all types. A spare component is zero or a neighbour that must not change, such as y
    // while only x moves.
    struct Case {
        const char* name;
        std::function<void(Tween&, Node2D*)> add;
        std::function<Vector2(const Node2D*)> read;
        Vector2 half;
        Vector2 end;
    };
    auto position = [](const Node2D* n) { return n->GetPosition(); };
    // Half is the midpoint between the start and the end. For position, (2, 4) to (12.3, -7.9)
    // gives (7.15, -1.95). Scale and alpha begin at their default of 1, so alpha goes from 1 to
    // 0.3 through 0.65.
    const std::vector<Case> cases = {
        {"position", [](Tween& t, Node2D* n) { t.TweenPosition(n, {12.3f, -7.9f}, 1.0); },
         position, {7.15f, -1.95f}, {12.3f, -7.9f}},
        {"x", [](Tween& t, Node2D* n) { t.TweenX(n, 0.3f, 1.0); }, position, {1.15f, 4.0f},
         {0.3f, 4.0f}},
        {"y", [](Tween& t, Node2D* n) { t.TweenY(n, 0.7f, 1.0); }, position, {2.0f, 2.35f},
         {2.0f, 0.7f}},
        {"scale", [](Tween& t, Node2D* n) { t.TweenScale(n, {3.0f, 0.1f}, 1.0); },
         [](const Node2D* n) { return n->GetScale(); }, {2.0f, 0.55f}, {3.0f, 0.1f}},
        {"rotation", [](Tween& t, Node2D* n) { t.TweenRotation(n, 1.1f, 1.0); },
         [](const Node2D* n) { return Vector2{n->GetRotation(), 0.0f}; }, {0.8f, 0.0f},
         {1.1f, 0.0f}},
        {"alpha", [](Tween& t, Node2D* n) { t.TweenAlpha(n, 0.3f, 1.0); },
         [](const Node2D* n) { return Vector2{n->GetModulate().a, n->GetModulate().r}; },
         {0.65f, 1.0f}, {0.3f, 1.0f}},
        {"z index", [](Tween& t, Node2D* n) { t.TweenZIndex(n, 9.0f, 1.0); },
         [](const Node2D* n) { return Vector2{static_cast<float>(n->GetZIndex()), 0.0f}; },
         {6.0f, 0.0f}, {9.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new node for each case keeps earlier tweens from affecting the start values.
        auto* node = scene->CreateChild<Node2D>();
        node->SetPosition({2.0f, 4.0f});
        node->SetRotation(0.5f);
        node->SetZIndex(3);
        auto tween = MakeTween(node);
        c.add(*tween, node);

        StepFrames(tree, 30);
        EXPECT_TRUE(c.read(node).IsEqualApprox(c.half, 1e-4f))
            << c.read(node).x << ", " << c.read(node).y;
        StepFrames(tree, 30);
        // Exact equality again: interpolating with values such as 12.3 could miss the target by a
        // rounding error.
        EXPECT_EQ(c.read(node), c.end);
    }
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenerStarts) {
    auto tween = MakeTween(sprite);
    tween->TweenInterval(0.5);
    tween->TweenX(sprite, 10.0f, 0.5);

    StepFrames(tree, 10);
    // Moves the sprite during the interval, before TweenX begins on reaching frame 30.
    sprite->SetPosition({100.0f, 0.0f});
    StepFrames(tree, 35);

    // By frame 45 the move from 100 to 10 is half done, which gives 55. A start value read when
    // the tweener was added would have been 0 and given 5.
    EXPECT_NEAR(sprite->GetPosition().x, 55.0f, 1e-3f);
}

TEST_F(TweenTest, SequenceAndParallelTiming) {
    struct Case {
        const char* name;
        // Receives the tween and a mark function that logs the current frame; marks lists the
        // frames expected in that log.
        std::function<void(Tween&, const std::function<void()>&)> build;
        std::vector<std::uint64_t> marks;
        std::uint64_t finishedFrame;
    };
    const std::vector<Case> cases = {
        {"sequence",
         [](Tween& t, const auto& mark) {
             t.TweenInterval(0.5);
             t.TweenCallback(mark);
             t.TweenInterval(0.25);
             t.TweenCallback(mark);
         },
         {30, 45}, 45},
        {"all parallel",
         [](Tween& t, const auto& mark) {
             // All three start together, so the callback runs on frame 1 while finished waits for
             // the longest interval, 30 frames.
             t.SetParallel(true);
             t.TweenInterval(0.5);
             t.TweenInterval(0.25);
             t.TweenCallback(mark);
         },
         {1}, 30},
        {"parallel joins only the next",
         [](Tween& t, const auto& mark) {
             t.TweenInterval(0.5);
             // Parallel affects just the tweener that follows it. The short wait shares the step
             // with the long one, and the callback after them waits for both.
             t.Parallel().TweenInterval(0.25);
             t.TweenCallback(mark);
             t.TweenInterval(0.25);
             t.TweenCallback(mark);
         },
         {30, 45}, 45},
        {"chain starts a step, parallel goes on",
         [](Tween& t, const auto& mark) {
             t.SetParallel(true);
             t.TweenInterval(0.25);
             t.TweenInterval(0.5);
             // Chain opens a new step after both waits, but parallel mode is still on. The wait
             // and the second callback therefore join this step, so both marks fall on frame 30
             // and the end on frame 45.
             t.Chain().TweenCallback(mark);
             t.TweenInterval(0.25);
             t.TweenCallback(mark);
         },
         {30, 30}, 45},
        {"time past a step carries to the next",
         [](Tween& t, const auto& mark) {
             // Four waits of 1.5 frames each end together on frame 6, not 8.
             for (int i = 0; i < 4; ++i) t.TweenInterval(0.025);
             t.TweenCallback(mark);
         },
         {6}, 6},
        {"steps of no length run on the same frame",
         [](Tween& t, const auto& mark) {
             // Callbacks take no time, so both run on frame 1 and the wait still receives that
             // frame's full delta. It ends on frame 30, not 31.
             t.TweenCallback(mark);
             t.TweenCallback(mark);
             t.TweenInterval(0.5);
             t.TweenCallback(mark);
         },
         {1, 1, 30}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        std::vector<std::uint64_t> marks;
        std::vector<std::uint64_t> finished;
        auto tween = caseTree.GetCurrentScene()->CreateTween();
        tween->finished.Connect([&] { finished.push_back(caseTree.GetFrame()); });
        c.build(*tween, [&] { marks.push_back(caseTree.GetFrame()); });

        StepFrames(caseTree, 90);

        EXPECT_EQ(marks, c.marks);
        // One entry in 90 frames shows that finished is not emitted again after the end.
        EXPECT_EQ(finished, std::vector<std::uint64_t>{c.finishedFrame});
        EXPECT_FALSE(tween->IsValid());
    }
}

TEST_F(TweenTest, FinishedIsEmittedOnceAndCanBeAwaited) {
    auto tween = MakeTween(sprite);
    tween->TweenX(sprite, 10.0f, 0.5);
    std::uint64_t awaitedFrame = 0;
    scene->StartCoroutine(AwaitFinished(tween, &tree, &awaitedFrame));

    // Runs four times as long as the tween, so that a repeated signal would show up in the log.
    StepFrames(tree, 120);

    EXPECT_EQ(finishedFrames, std::vector<std::uint64_t>{30});
    // The coroutine must resume on the very frame on which finished is emitted.
    EXPECT_EQ(awaitedFrame, 30u);
    EXPECT_EQ(sprite->GetPosition().x, 10.0f);
}

TEST_F(TweenTest, KillStopsWhereItStandsWithoutFinished) {
    struct Case {
        const char* name;
        bool fromOwnCallback;
    };
    for (const Case& c : {Case{"killed from outside", false}, Case{"killed by its callback", true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one sprite, so it has to return to the origin first.
        sprite->SetPosition({});
        bool laterCallbackRan = false;
        auto tween = MakeTween(sprite);
        tween->TweenX(sprite, 10.0f, 0.5);
        // Captures the local by reference, because a shared_ptr copy stored inside the tween's own
        // callback could keep the tween alive through itself.
        if (c.fromOwnCallback) tween->TweenCallback([&tween] { tween->Kill(); });
        tween->TweenCallback([&] { laterCallbackRan = true; });
        tween->TweenX(sprite, 20.0f, 0.5);

        // Thirty frames complete the first move and reach the killing callback in the same frame;
        // fifteen stop halfway through the move.
        StepFrames(tree, c.fromOwnCallback ? 30 : 15);
        if (!c.fromOwnCallback) tween->Kill();
        const float stoppedAt = sprite->GetPosition().x;
        // Long enough for the rest of the sequence to have run, had the tween still been active.
        StepFrames(tree, 60);

        EXPECT_FALSE(tween->IsValid());
        EXPECT_EQ(sprite->GetPosition().x, stoppedAt);
        // In the callback case this next step has no length and would run on the same frame, so
        // the kill must take effect before the current pass moves on.
        EXPECT_FALSE(laterCallbackRan);
        EXPECT_TRUE(finishedFrames.empty());
    }
}

TEST_F(TweenTest, PausesWithItsOwner) {
    struct Case {
        const char* name;
        ProcessMode ownerMode;
        bool paused;
        float x;
    };
    const std::vector<Case> cases = {
        {"running", ProcessMode::Inherit, false, 5.0f},
        {"paused", ProcessMode::Inherit, true, 0.0f},
        {"paused, owner always processes", ProcessMode::Always, true, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* node = scene->CreateChild<Node2D>();
        node->SetProcessMode(c.ownerMode);
        // The test keeps no pointer to the tween, which still has to run. Owner and target are the
        // same node, so the owner's process mode decides whether its position moves during a
        // pause.
        node->CreateTween()->TweenX(node, 10.0f, 1.0);
        tree.SetPaused(c.paused);

        StepFrames(tree, 30);

        EXPECT_NEAR(node->GetPosition().x, c.x, 1e-4f);
        tree.SetPaused(false);
    }
}

TEST_F(TweenTest, FreedOwnerEndsTheTweenSilently) {
    auto* owner = scene->CreateChild<Node>();
    bool callbackRan = false;
    auto tween = MakeTween(owner);
    // The target is not the owner, so the sprite outlives the owner and shows where the tween
    // stopped.
    tween->TweenX(sprite, 10.0f, 1.0);
    tween->TweenCallback([&] { callbackRan = true; });
    std::weak_ptr<Tween> watch = tween;
    // Drops the test's own reference, so the weak pointer can expire only once the engine has let
    // go of the tween as well.
    tween.reset();

    StepFrames(tree, 30);
    // Freed at the end of frame 31, after that frame's tween pass.
    owner->QueueFree();
    StepFrames(tree, 60);

    // Frame 31 still counts, which makes the distance 10 * 31 / 60, about 5.17.
    EXPECT_NEAR(sprite->GetPosition().x, 10.0f * 31 / 60, 1e-4f);
    EXPECT_FALSE(callbackRan);
    EXPECT_TRUE(finishedFrames.empty());
    EXPECT_TRUE(watch.expired());
}

TEST_F(TweenTest, FreedTargetIsLeftAloneAndTheTweenKeepsItsTiming) {
    auto* target = scene->CreateChild<Node2D>();
    std::vector<std::uint64_t> marks;
    // Owned by the scene, so freeing the target does not free the owner.
    auto tween = MakeTween(scene);
    tween->TweenX(target, 10.0f, 1.0);
    tween->TweenCallback([&] { marks.push_back(tree.GetFrame()); });

    StepFrames(tree, 15);
    // The target must not be used after the next step, which frees it; the tween has 45 frames
    // left at this point.
    target->QueueFree();
    StepFrames(tree, 60);

    // The move keeps its full second although nothing is left to move, so the callback and
    // finished both come on frame 60.
    EXPECT_EQ(marks, std::vector<std::uint64_t>{60});
    EXPECT_EQ(finishedFrames, std::vector<std::uint64_t>{60});
}

}  // namespace
}  // namespace engine
