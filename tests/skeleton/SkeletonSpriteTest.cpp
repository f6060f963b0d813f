/*
 * Runs the animated sprite in a live scene tree and checks when its clock moves, when its signals
 * fire, what it draws and how far its bones travel. The first group plays the small skeleton from
 * TestSkeletonData.h, whose key times and coordinates give the expected numbers; the second loads
 * the generated example for its walk, idle and attack clips. Time moves through Step, which runs
 * tree frames, or through a direct Advance. Bone motion covers just the latest advance, so it has
 * to be read before the next one.
 */
#include "skeleton/SkeletonSprite.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "SpriteTestScene.h"
#include "TestSkeletonData.h"
#include "skeleton/SkeletonLoader.h"

namespace {

using skeleton::SkeletonSprite;
using skeleton::TrackEntry;

class SkeletonSpriteTest : public SpriteTestScene {
protected:
    std::shared_ptr<const skeleton::SkeletonData> data = LoadTestSkeleton();
};

// Two frames give 2/60, about 0.033 s, with the switch on and 0 with it off, while a direct
// Advance adds its 0.25 s in both cases.
TEST_F(SkeletonSpriteTest, AdvancesItselfOnlyWhenAutoAdvanceIsOn) {
    struct Case {
        const char* name;
        bool autoAdvance;
        float afterTwoFrames;
    };
    const std::vector<Case> cases = {
        {"decoration advances itself", true, static_cast<float>(2 * kFrame)},
        {"a character's sprite waits for its owner", false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonSprite* sprite = AddSprite(scene, data);
        EXPECT_TRUE(sprite->IsAutoAdvance());
        sprite->SetAutoAdvance(c.autoAdvance);
        TrackEntry* entry = sprite->GetAnimationState()->SetAnimation(0, "Loop", true);
        Step(2);
        EXPECT_NEAR(entry->TrackTime(), c.afterTwoFrames, 1e-6);
        sprite->Advance(0.25);
        EXPECT_NEAR(entry->TrackTime(), c.afterTwoFrames + 0.25f, 1e-6);
        // Freeing is queued, so one more frame runs before the next case adds its sprite.
        sprite->QueueFree();
        Step();
    }
}

// Ninety frames are 1.5 s. Shot takes the first second, which leaves about 30 frames for Loop:
// enough to pass Tick at 0.25 s, too few to complete. Tick has no int or string in the data, hence
// the 0 and the trailing space in the log. The other sprite's signals are not connected, so its Go
// event is not logged.
TEST_F(SkeletonSpriteTest, HandlersOfItsSignalsMaySetClipsOnThisAndOtherSprites) {
    SkeletonSprite* sprite = AddSprite(scene, data);
    SkeletonSprite* other = AddSprite(scene, data);
    std::vector<std::string> log;
    sprite->animationEvent.Connect([&](TrackEntry& entry, const skeleton::Event& event) {
        log.push_back(entry.AnimationName() + " event " + event.name + " " +
                      std::to_string(event.intValue) + " " + event.stringValue);
    });
    std::uint64_t shotCompletedInFrame = 0;
    sprite->animationCompleted.Connect([&](TrackEntry& entry) {
        log.push_back(entry.AnimationName() + " completed");
        if (entry.AnimationName() == "Shot") {
            shotCompletedInFrame = tree.GetFrame();
            sprite->GetAnimationState()->SetAnimation(0, "Loop", true);
            other->GetAnimationState()->AddAnimation(0, "Other", false, 0.0f);
        }
    });
    sprite->GetAnimationState()->SetAnimation(0, "Shot", false);

    Step(90);

    EXPECT_EQ(log, (std::vector<std::string>{"Shot event Mark 3 payload", "Shot completed",
                                             "Loop event Tick 0 "}));
    ASSERT_NE(other->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(other->GetAnimationState()->GetCurrent(0)->AnimationName(), "Other");
    const TrackEntry* current = sprite->GetAnimationState()->GetCurrent(0);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->AnimationName(), "Loop");
    // The new clip first moves in the frame after the one in which it was set.
    EXPECT_NEAR(current->TrackTime(), (tree.GetFrame() - shotCompletedInFrame) * kFrame, 1e-4);
}

TEST_F(SkeletonSpriteTest, DrawsItsSkinWhereTheNodeIsWithTheNodeModulate) {
    // Set on the scene rather than on the sprite, so the 0.5 alpha found below has to come down
    // from the parent.
    scene->SetModulate({1.0f, 1.0f, 1.0f, 0.5f});
    SkeletonSprite* sprite = AddSprite(scene, data);
    sprite->SetPosition({100, 50});
    RecordingCanvas empty;
    tree.Draw(empty);
    EXPECT_TRUE(empty.triangles.empty()) << "a new skeleton has an empty skin";

    ASSERT_NE(sprite->FindSkin("Base"), nullptr);
    EXPECT_EQ(sprite->FindSkin("Missing"), nullptr);
    skeleton::Skin current = SkeletonSprite::NewSkin("Current");
    current.AddSkin(*sprite->FindSkin("Base"));
    sprite->SetSkin(current);
    RecordingCanvas canvas;
    tree.Draw(canvas);

    ASSERT_EQ(canvas.triangles.size(), 2u);  // Body and Hand; Base has no hat or badge
    // Body's first corner is (-5, -5), so x is -5 + 10 + 100 = 105 and y is -5 + 50 = 45.
    const engine::Vertex& corner = canvas.triangles[0].vertices[0];
    EXPECT_TRUE(corner.position.IsEqualApprox({105, 45}));  // root bone at x 10
    EXPECT_FLOAT_EQ(corner.color.r, 1.0f);
    EXPECT_FLOAT_EQ(corner.color.a, 0.5f);
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"Base Body", "Base Hand"}));
}

// With no data there is nothing for the getters to return but null, yet advancing, stepping and
// drawing must still work and bone motion must be zero.
TEST_F(SkeletonSpriteTest, WithoutSkeletonDataItDoesNothing) {
    SkeletonSprite* sprite = scene->CreateChild<SkeletonSprite>();
    sprite->Advance(1.0);
    Step();
    RecordingCanvas canvas;
    tree.Draw(canvas);
    EXPECT_EQ(sprite->GetSkeleton(), nullptr);
    EXPECT_EQ(sprite->GetAnimationState(), nullptr);
    EXPECT_EQ(sprite->FindSkin("Base"), nullptr);
    EXPECT_TRUE(sprite->GetBoneMotion("root").IsEqualApprox({}));
    EXPECT_TRUE(canvas.triangles.empty());
}

// The example skeleton is made by tools/skeletongen at build time. Its "Walk" loop moves the
// bone "Ground" by (-20, 0) per second, evenly.
class SkeletonSpriteMotionTest : public SpriteTestScene {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can rely on sprite
    // having its data.
    void SetUp() override {
        skeleton::SkeletonLoadResult result = skeleton::SkeletonLoader::LoadFile(
            LD_BINARY_DIR "/data/Assets/Skeleton/Example/Example.json");
        ASSERT_TRUE(result.Ok()) << result.error;
        data = result.data;
        NewSprite();
    }

    void NewSprite() { sprite = AddSprite(scene, data); }
    skeleton::AnimationState& State() { return *sprite->GetAnimationState(); }

    std::shared_ptr<const skeleton::SkeletonData> data;
    SkeletonSprite* sprite = nullptr;
};

// Sixty frames make 1 s, so -20 per second adds up to -20. Starting at 0.5 s puts the wrap of the
// loop inside the run, where a plain difference of positions would jump back.
TEST_F(SkeletonSpriteMotionTest, OneLoopOfWalkFramesMovesTheGroundByTheClipDistance) {
    State().SetAnimation(0, "Walk", true)->SetTrackTime(0.5f);
    engine::Vector2 travelled;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        travelled += sprite->GetBoneMotion("Ground");
    }
    EXPECT_NEAR(travelled.x, -20.0f, 1e-3);
    EXPECT_NEAR(travelled.y, 0.0f, 1e-6);
    EXPECT_TRUE(sprite->GetBoneMotion("Body").IsEqualApprox({}));
}

// Each case makes one advance of 0.2 s; the expected x is -20 times the seconds Walk was playing
// within it.
TEST_F(SkeletonSpriteMotionTest, AnAdvanceCountsEveryClipThatPlayedInIt) {
    struct Case {
        const char* name;
        std::function<void(SkeletonSprite&, skeleton::AnimationState&)> setUp;
        const char* bone;
        float expectedX;
    };
    const std::vector<Case> cases = {
        {"within the loop",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             state.SetAnimation(0, "Walk", true)->SetTrackTime(0.2f);
         },
         "Ground", -4.0f},
        {"across the loop end",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             // 0.1 s before the loop end at 1 s and 0.1 s after it give -4; subtracting the start
             // position from the end position would give +16.
             state.SetAnimation(0, "Walk", true)->SetTrackTime(0.9f);
         },
         "Ground", -4.0f},
        {"a walk queued behind a one-shot",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             // Attack uses up the first 0.1 s, and Walk gets the remaining 0.1 s, hence -2.
             state.SetAnimation(0, "Attack", false)->SetTrackTime(0.5f);
             state.AddAnimation(0, "Walk", true, 0.0f);
         },
         "Ground", -2.0f},
        {"a walk queued with a delay",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             state.SetAnimation(0, "Idle", true)->SetTrackTime(0.4f);
             state.AddAnimation(0, "Walk", true, 0.5f);
         },
         "Ground", -2.0f},
        {"a walk handing over at a delay",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             // Walk plays just from 0.4 to 0.5 s; its -2 must count although Idle is current when
             // the advance ends.
             state.SetAnimation(0, "Walk", true)->SetTrackTime(0.4f);
             state.AddAnimation(0, "Idle", true, 0.5f);
         },
         "Ground", -2.0f},
        {"a completion handler stops the walk",
         [](SkeletonSprite& sprite, skeleton::AnimationState& state) {
             // Walk completes after 0.1 s and the handler puts Idle on, so the other 0.1 s adds
             // nothing to the -2.
             state.SetAnimation(0, "Walk", true)->SetTrackTime(0.9f);
             sprite.animationCompleted.Connect(
                 [&state](TrackEntry&) { state.SetAnimation(0, "Idle", true); });
         },
         "Ground", -2.0f},
        {"an unknown bone",
         [](SkeletonSprite&, skeleton::AnimationState& state) {
             state.SetAnimation(0, "Walk", true);
         },
         "Missing", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSprite();
        sprite->SetAutoAdvance(false);
        c.setUp(*sprite, State());
        sprite->Advance(0.2);
        EXPECT_NEAR(sprite->GetBoneMotion(c.bone).x, c.expectedX, 1e-4);
        // An advance of zero must replace the stored motion, not leave the old value standing.
        sprite->Advance(0.0);
        EXPECT_TRUE(sprite->GetBoneMotion(c.bone).IsEqualApprox({})) << "nothing moved";
    }
}

}  // namespace
