/*
 * Runs the generated example skeleton through loading, playback, drawing and root motion, so that
 * the generator and the runtime are checked against each other. A fixture loads the file anew for
 * every test. Playback goes frame by frame through Update, Apply and UpdateWorldTransform, and the
 * final pose is drawn into a RecordingCanvas.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "skeleton/AnimationState.h"
#include "skeleton/RootMotion.h"
#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonLoader.h"

namespace {

// Exact in binary, so which frame crosses a key time does not hinge on rounding.
constexpr float kFrame = 1.0f / 64.0f;

// The example skeleton is made by tools/skeletongen at build time.
class ExampleSkeletonTest : public testing::Test {
protected:
    void SetUp() override {
        skeleton::SkeletonLoadResult result = skeleton::SkeletonLoader::LoadFile(
            LD_BINARY_DIR "/data/Assets/Skeleton/Example/Example.json");
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use data
        // without a null check.
        ASSERT_TRUE(result.Ok()) << result.error;
        data = result.data;
    }

    std::shared_ptr<const skeleton::SkeletonData> data;
};

TEST_F(ExampleSkeletonTest, HasTheDescribedParts) {
    EXPECT_EQ(data->Bones().size(), 6u);
    EXPECT_NE(data->FindSkin("Body"), nullptr);
    EXPECT_NE(data->FindSkin("Hat"), nullptr);
    ASSERT_NE(data->FindAnimation("Idle"), nullptr);
    EXPECT_FLOAT_EQ(data->FindAnimation("Idle")->Duration(), 1.0f);
    const skeleton::Animation* attack = data->FindAnimation("Attack");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->Events().size(), 1u);
    EXPECT_EQ(attack->Events()[0].name, "Fire");
    EXPECT_FLOAT_EQ(attack->Events()[0].time, 0.3f);
}

TEST_F(ExampleSkeletonTest, AttackFiresThenCompletesAndIdleTakesOver) {
    skeleton::Skeleton skeleton(data);
    // Body and Hat are merged into one skin, so both sets of attachments are worn at once.
    skeleton::Skin current("Current");
    current.AddSkin(*data->FindSkin("Body"));
    current.AddSkin(*data->FindSkin("Hat"));
    skeleton.SetSkin(current);
    skeleton::AnimationState state(data);
    std::vector<std::string> log;
    // Declared outside the loop because the handlers read it by reference. It counts from 1, so
    // frame n ends at n/64 s.
    int frame = 0;
    state.onEvent = [&](skeleton::TrackEntry&, const skeleton::Event& event) {
        log.push_back(std::to_string(frame) + " " + event.name);
    };
    state.onComplete = [&](skeleton::TrackEntry& entry) {
        log.push_back(std::to_string(frame) + " " + entry.AnimationName());
    };
    state.SetAnimation(0, "Attack", false);
    state.AddAnimation(0, "Idle", true, 0.0f);

    RecordingCanvas canvas;
    for (frame = 1; frame <= 40; ++frame) {
        state.Update(kFrame);
        state.Apply(skeleton);
        // Apply sets the bones' pose and this turns it into world transforms, which Draw needs, so
        // the order matters.
        skeleton.UpdateWorldTransform();
    }
    skeleton.Draw(canvas, engine::Transform2D::Translation({500, 400}), {});

    // 0.3 s is crossed in frame 20 (0.3125 s), 0.6 s in frame 39 (0.609 s).
    EXPECT_EQ(log, (std::vector<std::string>{"20 Fire", "39 Attack"}));
    EXPECT_EQ(state.GetCurrent(0)->AnimationName(), "Idle");
    // Counts draw calls, not single triangles, for the one Draw after the loop.
    EXPECT_EQ(canvas.triangles.size(), 5u);
    EXPECT_TRUE(canvas.texts.empty()) << "generated pictures carry no words";
}

TEST_F(ExampleSkeletonTest, WalkMovesTheGroundBoneOnly) {
    const skeleton::Animation& walk = *data->FindAnimation("Walk");
    skeleton::RootMotion ground(*data, "Ground");
    ASSERT_TRUE(ground.IsValid());
    EXPECT_TRUE(ground.Delta(walk, true, 0.0f, 0.5f).IsEqualApprox({-10, 0}));
    // Half a loop moves -10, so a whole one moves -20, and the 2.5 loops from 0.75 to 3.25 give
    // -50. Without looping the motion stops at the clip's end, 1.0, leaving 0.25 of it, or -5.
    EXPECT_TRUE(ground.Delta(walk, true, 0.75f, 3.25f).IsEqualApprox({-50, 0}));
    EXPECT_TRUE(ground.Delta(walk, false, 0.75f, 3.25f).IsEqualApprox({-5, 0}));
    EXPECT_TRUE(skeleton::RootMotion(*data, "Head").Delta(walk, true, 0, 1).IsEqualApprox({}));
    EXPECT_FALSE(skeleton::RootMotion(*data, "Missing").IsValid());

    skeleton::Skeleton skeleton(data);
    skeleton::AnimationState state(data);
    state.SetAnimation(0, "Walk", true)->SetTrackTime(0.5f);
    // Apply poses from the track time alone, so no Update is needed after SetTrackTime.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
    EXPECT_TRUE(skeleton.FindBone("Ground")->WorldPosition().IsEqualApprox({-10, 0}));
    EXPECT_TRUE(skeleton.FindBone("Body")->WorldPosition().IsEqualApprox({0, -4}));
}

}  // namespace
