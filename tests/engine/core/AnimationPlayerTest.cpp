/*
 * Drives AnimationPlayer frame by frame and checks what its clips do to a sprite and when their
 * calls and the finished signal run. The fixture builds a small scene with a sprite and a player,
 * and events go into a log as text such as "start@1", where the number is the frame they ran in.
 * Clips are built first, handed over with AddAnimation, started with Play and then advanced by
 * StepFrames. Tests with several cases build a fresh tree per case or call Restart, so that frame
 * numbers begin at 1 again.
 */
#include "engine/core/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Animation.h"
#include "engine/core/Color.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueTrack.h"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// One step counts as one frame whatever its delta, so a single step of 1.2 s logs everything it
// passes under the same frame number.
void StepFrames(SceneTree& tree, int frames, double delta = kFrame) {
    for (int i = 0; i < frames; ++i) tree.Step(delta);
}

class AnimationPlayerTest : public ::testing::Test {
protected:
    AnimationPlayerTest() {
        tree.SetCurrentSceneNow(std::make_unique<Node>());
        scene = tree.GetCurrentScene();
        sprite = scene->CreateChild<Node2D>();
        player = scene->CreateChild<AnimationPlayer>("Player");
        player->animationFinished.Connect(
            [this](const std::string& name) { Mark("finished " + name); });
    }

    // Logs `what` with the frame, counted from the last Restart.
    void Mark(const std::string& what) {
        log.push_back(what + "@" + std::to_string(tree.GetFrame() - firstFrame));
    }
    void Restart() {
        log.clear();
        firstFrame = tree.GetFrame();
    }
    std::function<void()> Marker(std::string what) {
        // `what` is copied into the closure because the call runs long after the marker was made.
        return [this, what] { Mark(what); };
    }
    // One second of x from 0 to 10, with a call at the start.
    Animation Slide() {
        Animation clip(1.0);
        // A lambda cannot capture the member `sprite` by itself; the local copy lets the setter
        // hold the node pointer instead of the fixture.
        Node2D* s = sprite;
        clip.AddTrack<float>(s, [s](float x) { s->SetPosition({x, 0.0f}); })
            .AddKey(0.0, 0.0f)
            .AddKey(1.0, 10.0f);
        clip.AddCall(0.0, Marker("start"));
        return clip;
    }

    SceneTree tree;
    Node* scene = nullptr;
    Node2D* sprite = nullptr;
    AnimationPlayer* player = nullptr;
    std::vector<std::string> log;
    std::uint64_t firstFrame = 0;
};

TEST_F(AnimationPlayerTest, ValueTracksFollowTheirKeys) {
    Node2D* s = sprite;
    Animation clip(1.0);
    clip.AddTrack<float>(s, [s](float x) { s->SetPosition({x, 0.0f}); })
        .AddKey(0.0, 0.0f)
        .AddKey(1.0, 10.0f);
    // The later key is added first here; the samples below hold only if the track orders its keys
    // by time.
    clip.AddTrack<Vector2>(s, [s](Vector2 scale) { s->SetScale(scale); })
        .AddKey(0.5, {2.0f, 3.0f})
        .AddKey(0.0, {1.0f, 1.0f});
    clip.AddTrack<Color>(s, [s](Color c) { s->SetModulate(c); })
        .AddKey(0.0, Color(1.0f, 1.0f, 1.0f, 1.0f))
        .AddKey(1.0, Color(0.0f, 0.5f, 1.0f, 0.0f));
    clip.AddTrack<bool>(s, [s](bool visible) { s->SetVisible(visible); })
        .AddKey(0.0, true)
        .AddKey(0.5, false)
        .AddKey(0.75, true);
    // Discrete makes a float hold each key until the next one, so no sample may show a value
    // between 0, 1 and 2. The bool track above steps in the same way without asking for it.
    clip.AddTrack<float>(s, [s](float r) { s->SetRotation(r); }, TrackUpdate::Discrete)
        .AddKey(0.0, 0.0f)
        .AddKey(0.5, 1.0f)
        .AddKey(0.75, 2.0f);
    player->AddAnimation("Show", std::move(clip));
    ASSERT_TRUE(player->Play("Show"));

    struct Sample {
        int frame;
        float x;
        Vector2 scale;
        float alpha;
        bool visible;
        float rotation;
    };
    // Frame 15 is t = 0.25: x is a quarter of the way to 10, scale is halfway to its key at 0.5,
    // and alpha is 1 - 0.25. Frame 30 lands on the keys at 0.5, which already apply there. Frame
    // 50 is t = 0.8333, past the last scale key, so the scale stays at (2, 3).
    const std::vector<Sample> samples = {
        {15, 2.5f, {1.5f, 2.0f}, 0.75f, true, 0.0f},
        {30, 5.0f, {2.0f, 3.0f}, 0.5f, false, 1.0f},
        {50, 8.3333f, {2.0f, 3.0f}, 0.16667f, true, 2.0f},
        {60, 10.0f, {2.0f, 3.0f}, 0.0f, true, 2.0f},
    };
    int stepped = 0;
    for (const Sample& sample : samples) {
        SCOPED_TRACE(::testing::Message() << "frame " << sample.frame);
        StepFrames(tree, sample.frame - stepped);
        stepped = sample.frame;
        EXPECT_NEAR(s->GetPosition().x, sample.x, 1e-3f);
        EXPECT_TRUE(s->GetScale().IsEqualApprox(sample.scale, 1e-3f));
        EXPECT_NEAR(s->GetModulate().a, sample.alpha, 1e-3f);
        EXPECT_EQ(s->IsVisible(), sample.visible);
        EXPECT_EQ(s->GetRotation(), sample.rotation);
    }
    // Stricter than the samples: the clip must end on its last keys exactly, not merely near them.
    EXPECT_EQ(s->GetPosition().x, 10.0f);
    EXPECT_EQ(s->GetModulate(), Color(0.0f, 0.5f, 1.0f, 0.0f));
}

TEST_F(AnimationPlayerTest, CallsRunOnceEachInTimeOrder) {
    struct Case {
        const char* name;
        double delta;
        int steps;
        std::vector<std::string> log;
    };
    // Calls at the same time keep the order they were added in, c1 before c2, and the finished
    // signal follows the call at the very end. With steps of 0.3 s the clip passes 0.3, 0.6, 0.9
    // and 1.2. In doubles the third sum falls just below 0.9, yet d is expected on step 3, so a
    // bare comparison of the sum with the key time would fail here.
    const std::vector<Case> cases = {
        {"frames of 1/60 s", kFrame, 90,
         {"a@1", "b@15", "c1@30", "c2@30", "d@54", "e@60", "finished Calls@60"}},
        {"one long step", 1.0, 3,
         {"a@1", "b@1", "c1@1", "c2@1", "d@1", "e@1", "finished Calls@1"}},
        {"steps of 0.3 s", 0.3, 6,
         {"a@1", "b@1", "c1@2", "c2@2", "d@3", "e@4", "finished Calls@4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new tree counts frames from 0, so this log needs no offset such as the one the
        // fixture's Mark subtracts.
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        auto* casePlayer = caseTree.GetCurrentScene()->CreateChild<AnimationPlayer>();
        std::vector<std::string> calls;
        auto mark = [&](std::string what) {
            return [&calls, &caseTree, what] {
                calls.push_back(what + "@" + std::to_string(caseTree.GetFrame()));
            };
        };
        casePlayer->animationFinished.Connect(
            [&](const std::string& name) { mark("finished " + name)(); });
        Animation clip(1.0);
        // Added out of order on purpose.
        clip.AddCall(0.9, mark("d"));
        clip.AddCall(0.0, mark("a"));
        clip.AddCall(0.5, mark("c1"));
        clip.AddCall(1.0, mark("e"));
        clip.AddCall(0.25, mark("b"));
        clip.AddCall(0.5, mark("c2"));
        casePlayer->AddAnimation("Calls", std::move(clip));
        casePlayer->Play("Calls");

        StepFrames(caseTree, c.steps, c.delta);

        EXPECT_EQ(calls, c.log);
    }
}

TEST_F(AnimationPlayerTest, OneShotClipFinishesOnceAndStops) {
    player->AddAnimation("Slide", Slide());
    player->Play("Slide");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "Slide");

    StepFrames(tree, 120);

    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "finished Slide@60"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "");
    EXPECT_EQ(sprite->GetPosition().x, 10.0f);
}

TEST_F(AnimationPlayerTest, LoopWrapsAndNeverFinishes) {
    struct Case {
        const char* name;
        double delta;
        int steps;
        std::vector<std::string> log;
        float x;
    };
    // The clip lasts 0.5 s. After 50 frames the time is 0.8333, which wraps to 0.3333 and gives x
    // = 6.6667. The single step of 1.2 s passes the ends at 0.5 and 1.0 and stops 0.2 s into the
    // third round: x = 4, with the calls of both full rounds run and the start of the third.
    const std::vector<Case> cases = {
        {"frames of 1/60 s", kFrame, 50, {"start@1", "mid@15", "start@30", "mid@45"}, 6.6667f},
        {"one step over two ends", 1.2, 1,
         {"start@1", "mid@1", "start@1", "mid@1", "start@1"}, 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, and the first leaves Idle running, so the log and the frame
        // base must be reset and Play must start the clip over.
        Restart();
        Node2D* s = sprite;
        Animation clip(0.5, true);
        clip.AddTrack<float>(s, [s](float x) { s->SetPosition({x, 0.0f}); })
            .AddKey(0.0, 0.0f)
            .AddKey(0.5, 10.0f);
        clip.AddCall(0.25, Marker("mid"));
        clip.AddCall(0.0, Marker("start"));
        player->AddAnimation("Idle", std::move(clip));
        player->Play("Idle");

        StepFrames(tree, c.steps, c.delta);

        EXPECT_EQ(log, c.log);
        EXPECT_NEAR(sprite->GetPosition().x, c.x, 1e-3f);
        EXPECT_TRUE(player->IsPlaying());
        EXPECT_EQ(player->GetCurrentAnimation(), "Idle");
    }
}

TEST_F(AnimationPlayerTest, PlayAgainRestartsFromTheStart) {
    player->AddAnimation("Slide", Slide());
    player->Play("Slide");
    StepFrames(tree, 30);

    player->Play("Slide");
    // One frame into the second run x is 10 / 60, not the 5 that the first run had reached. The
    // finish moves to frame 30 + 60 = 90, and the interrupted run reports none.
    StepFrames(tree, 1);
    EXPECT_NEAR(sprite->GetPosition().x, 10.0f / 60.0f, 1e-4f);
    StepFrames(tree, 89);

    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "start@31", "finished Slide@90"}));
}

TEST_F(AnimationPlayerTest, AdvancesWithSpeedAndTimeScaleAndPausesWithItsNode) {
    struct Case {
        const char* name;
        bool paused;
        double speedScale;
        double timeScale;
        std::vector<std::string> log;
    };
    // Both scales multiply the delta: at time scale 1.5 a frame advances the clip by 1/40 s, so
    // one second takes 40 frames. While paused even the call at time 0 stays out of the log, which
    // shows that Play alone does not run it.
    const std::vector<Case> cases = {
        {"normal", false, 1.0, 1.0, {"start@1", "finished Slide@60"}},
        {"speed 2", false, 2.0, 1.0, {"start@1", "finished Slide@30"}},
        {"speed 0.5", false, 0.5, 1.0, {"start@1", "finished Slide@120"}},
        {"time scale 1.5", false, 1.0, 1.5, {"start@1", "finished Slide@40"}},
        {"paused", true, 1.0, 1.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneTree caseTree;
        caseTree.SetCurrentSceneNow(std::make_unique<Node>());
        auto* casePlayer = caseTree.GetCurrentScene()->CreateChild<AnimationPlayer>();
        std::vector<std::string> calls;
        auto mark = [&](const std::string& what) {
            calls.push_back(what + "@" + std::to_string(caseTree.GetFrame()));
        };
        casePlayer->animationFinished.Connect(
            [&](const std::string& name) { mark("finished " + name); });
        Animation clip(1.0);
        clip.AddCall(0.0, [&] { mark("start"); });
        casePlayer->AddAnimation("Slide", std::move(clip));
        casePlayer->SetSpeedScale(c.speedScale);
        caseTree.SetPaused(c.paused);
        caseTree.SetTimeScale(c.timeScale);
        casePlayer->Play("Slide");

        StepFrames(caseTree, 150);

        EXPECT_EQ(calls, c.log);
    }
}

TEST_F(AnimationPlayerTest, PlayingAnUnknownClipChangesNothing) {
    player->AddAnimation("Slide", Slide());
    player->Play("Slide");

    EXPECT_FALSE(player->Play("Missing"));

    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "Slide");
}

TEST_F(AnimationPlayerTest, StopKeepsValuesAndRunsNothingMore) {
    Animation clip = Slide();
    clip.AddCall(0.75, Marker("late"));
    player->AddAnimation("Slide", std::move(clip));
    player->Play("Slide");
    StepFrames(tree, 30);

    player->Stop();
    // These 60 frames cover both the call at 0.75, due on frame 45, and the clip's end on frame
    // 60, so neither may appear in the log.
    StepFrames(tree, 60);

    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetCurrentAnimation(), "");
    EXPECT_NEAR(sprite->GetPosition().x, 5.0f, 1e-4f);
    EXPECT_EQ(log, std::vector<std::string>{"start@1"});
}

TEST_F(AnimationPlayerTest, CallThatPlaysAnotherClipEndsTheOldClipsStep) {
    Animation first(1.0);
    first.AddCall(0.5, [this] { player->Play("Second"); });
    first.AddCall(0.6, Marker("late"));
    Animation second(1.0);
    second.AddCall(0.0, Marker("second"));
    player->AddAnimation("First", std::move(first));
    player->AddAnimation("Second", std::move(second));
    player->Play("First");

    // A step of 1.0 would pass the call at 0.6 and the end of First too. Once the call at 0.5 has
    // switched clips, both are dropped, and Second runs its own call at 0 in the next step rather
    // than in the rest of this one.
    StepFrames(tree, 1, 1.0);
    StepFrames(tree, 1);

    EXPECT_EQ(log, std::vector<std::string>{"second@2"});
    EXPECT_EQ(player->GetCurrentAnimation(), "Second");
}

TEST_F(AnimationPlayerTest, TrackOfAFreedTargetGoesQuiet) {
    player->AddAnimation("Slide", Slide());
    player->Play("Slide");
    StepFrames(tree, 15);

    // The setter holds a raw pointer to the sprite, so the track must stop calling it once the
    // node is gone. The clip itself keeps its time and still finishes on frame 60.
    sprite->QueueFree();
    StepFrames(tree, 60);

    EXPECT_EQ(log, (std::vector<std::string>{"start@1", "finished Slide@60"}));
}

}  // namespace
}  // namespace engine
