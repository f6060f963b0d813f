/*
 * Checks the skeleton without a sprite or scene tree, in two steps: where clips put the bones, and
 * what the posed skeleton sends to a canvas. An animation state is applied to the skeleton first,
 * and the result is then read from bones, slots or the recorded draw calls. The expected numbers
 * are worked out by hand from the JSON in TestSkeletonData.h, so a change to its bones, keys or
 * colours has to be carried over here.
 */
#include <cmath>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingCanvas.h"
#include "TestSkeletonData.h"
#include "skeleton/AnimationState.h"
#include "skeleton/Skeleton.h"

namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// An empty clip means the setup pose, and time is then ignored. Position, rotation and scale are
// world values, with the parents' transforms included.
struct PoseCase {
    const char* name;
    const char* clip;
    float time;
    const char* bone;
    engine::Vector2 position;
    float rotationDegrees;
    engine::Vector2 scale;
};

// A failing case names itself instead of dumping bytes.
void PrintTo(const PoseCase& c, std::ostream* out) {
    *out << c.name;
}

class BonePoseTest : public testing::TestWithParam<PoseCase> {};

TEST_P(BonePoseTest, WorldTransformFollowsParentsAndClip) {
    const PoseCase& c = GetParam();
    auto data = LoadTestSkeleton();
    skeleton::Skeleton skeleton(data);
    skeleton::AnimationState state(data);
    if (c.clip[0] != '\0')
        state.SetAnimation(0, c.clip, false)->SetTrackTime(c.time);
    // Apply poses the bones relative to their parents; the world values read below need the update
    // that follows, so the order matters.
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();

    const skeleton::Bone* bone = skeleton.FindBone(c.bone);
    ASSERT_NE(bone, nullptr);
    EXPECT_TRUE(bone->WorldPosition().IsEqualApprox(c.position, 1e-3f))
        << bone->WorldPosition().x << ", " << bone->WorldPosition().y;
    // The remainder brings the difference into -180 to 180, so angles a full turn apart, such as
    // 180 and -180, count as equal.
    EXPECT_NEAR(std::remainder(bone->WorldRotation() * kDegrees - c.rotationDegrees, 360.0f), 0.0f,
                1e-3f);
    EXPECT_TRUE(bone->WorldScale().IsEqualApprox(c.scale, 1e-4f));
}

// In the setup pose the arm sits 20 from the root at (30, 0), turned 90 degrees, and the hand 10
// along it at (30, 10). At 0.25 s in Pose the root has turned 22.5 degrees (0.3926991 rad) and the
// stepped key still holds the arm at 20. At 0.5 s the key adds 10: the arm is 30 out at 45
// degrees, (31.2132, 21.2132), and the hand 10 further at 135 degrees, (24.1421, 28.2843). Grow
// doubles both offsets: 10 + 2 * 20 = 50 and 2 * 10 = 20.
INSTANTIATE_TEST_SUITE_P(
    Poses, BonePoseTest,
    testing::Values(PoseCase{"SetupRoot", "", 0, "root", {10, 0}, 0, {1, 1}},
                    PoseCase{"SetupHand", "", 0, "hand", {30, 10}, 90, {1, 1}},
                    PoseCase{"RootTurnedHalfWay",
                             "Pose",
                             0.25f,
                             "arm",
                             {10 + 20 * std::cos(0.3926991f), 20 * std::sin(0.3926991f)},
                             112.5f,
                             {1, 1}},
                    PoseCase{"SteppedKeyTakesOverAtItsTime",
                             "Pose",
                             0.5f,
                             "hand",
                             {24.1421f, 28.2843f},
                             135,
                             {1, 1}},
                    PoseCase{"EndOfClip", "Pose", 1.0f, "hand", {0, 30}, 180, {1, 1}},
                    PoseCase{"ScaleReachesChildren", "Grow", 0.0f, "hand", {50, 20}, 90, {2, 2}}),
    [](const testing::TestParamInfo<PoseCase>& info) { return info.param.name; });

class SkeletonDrawTest : public testing::Test {
protected:
    void SetUp() override {
        badge = std::make_shared<engine::Texture>("Badge.png", engine::Vector2i{64, 32});
        // The resolver hands out the texture for this one path and null for others, so no image
        // file is needed.
        data = LoadTestSkeleton(
            [this](const std::string& path) { return path == "Badge.png" ? badge : nullptr; });
        skeleton = std::make_unique<skeleton::Skeleton>(data);
        skeleton::Skin current("Current");
        current.AddSkin(*data->FindSkin("Base"));
        current.AddSkin(*data->FindSkin("Badge"));
        skeleton->SetSkin(current);
    }

    std::shared_ptr<const engine::Texture> badge;
    std::shared_ptr<const skeleton::SkeletonData> data;
    std::unique_ptr<skeleton::Skeleton> skeleton;
    RecordingCanvas canvas;
};

// Body is a quad of two triangles, Hand a single triangle and Badge a quad of two; the Hat slot
// stays empty because neither skin added in SetUp fills it.
TEST_F(SkeletonDrawTest, EmitsTrianglesOutlinesAndLabelsInSlotOrder) {
    const engine::Color modulate{1.0f, 1.0f, 1.0f, 0.5f};
    skeleton->Draw(canvas, engine::Transform2D::Translation({100, 50}), modulate);

    ASSERT_EQ(canvas.triangles.size(), 3u);  // Body, Hand, Badge
    EXPECT_EQ(canvas.TriangleCount(), 2u + 1u + 2u);
    const RecordingCanvas::Triangles& body = canvas.triangles[0];
    ASSERT_EQ(body.vertices.size(), 4u);
    EXPECT_TRUE(body.vertices[0].position.IsEqualApprox({105, 45}));
    EXPECT_EQ(body.vertices[0].color, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(body.texture, nullptr);
    // The alpha #80 of the Hand slot, 128/255, is multiplied by the modulate's 0.5, about 0.251.
    EXPECT_NEAR(canvas.triangles[1].vertices[0].color.a, 0.5f * 128.0f / 255.0f, 1e-4f);

    ASSERT_EQ(canvas.lines.size(), 4u);  // only Body has an outline
    EXPECT_FLOAT_EQ(canvas.lines[0].width, 2.0f);
    EXPECT_EQ(canvas.lines[0].color, (engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"Base Body", "Base Hand"}));
}

TEST_F(SkeletonDrawTest, RegionAttachmentMapsItsTextureRectangle) {
    skeleton->Draw(canvas, {}, {});
    // Badge is the last slot, so its quad is the last one drawn.
    const RecordingCanvas::Triangles& quad = canvas.triangles.back();
    EXPECT_EQ(quad.texture, badge.get());
    ASSERT_EQ(quad.vertices.size(), 4u);
    // The arm sits at (30, 0) turned 90 degrees; the quad's first corner is (-3, 0) on it.
    EXPECT_TRUE(quad.vertices[0].position.IsEqualApprox({30, -3}));
    // The region starts at (16, 0) and is 16 x 8 in a 64 x 32 texture: 16/64 = 0.25 on the left,
    // 32/64 = 0.5 on the right and 8/32 = 0.25 at the bottom.
    EXPECT_TRUE(quad.vertices[0].uv.IsEqualApprox({0.25f, 0.0f}));
    EXPECT_TRUE(quad.vertices[2].uv.IsEqualApprox({0.5f, 0.25f}));
}

// At 0.25 s the key at 0 shows Fist, and the colour is a quarter of the way from black to white.
// From 0.5 s on a null key empties the slot, so just Body's label is drawn.
TEST_F(SkeletonDrawTest, ClipKeysSwitchAttachmentAndColour) {
    skeleton::AnimationState state(data);
    skeleton::TrackEntry* swap = state.SetAnimation(0, "Swap", false);
    swap->SetTrackTime(0.25f);
    state.Apply(*skeleton);
    skeleton->Draw(canvas, {}, {});
    EXPECT_EQ(canvas.texts, (std::vector<std::string>{"Base Body", "Base Fist"}));
    EXPECT_NEAR(skeleton->FindSlot("Hand")->color.r, 0.25f, 1e-4f);

    swap->SetTrackTime(0.75f);
    state.Apply(*skeleton);
    // The canvas collects labels over several draws, so the old ones have to go first.
    canvas.texts.clear();
    skeleton->Draw(canvas, {}, {});
    EXPECT_EQ(canvas.texts, std::vector<std::string>{"Base Body"});
    EXPECT_EQ(skeleton->FindSlot("Hand")->GetAttachment(), nullptr);

    // Another clip poses from the setup pose, so the slot shows its own attachment again.
    state.SetAnimation(0, "Loop", true);
    state.Apply(*skeleton);
    ASSERT_NE(skeleton->FindSlot("Hand")->GetAttachment(), nullptr);
    EXPECT_EQ(skeleton->FindSlot("Hand")->GetAttachment()->Name(), "Hand");
    EXPECT_NEAR(skeleton->FindSlot("Hand")->color.a, 128.0f / 255.0f, 1e-4f);
}

}  // namespace
