/*
 * Checks that BoneFollower and SlotFollower nodes land where the sprite's pose puts the bone or
 * slot they name, and that a slot follower's visibility tracks its slot. Sprites made with
 * AddPosedSprite stay frozen at one track time, so a test sets a pose, steps the scene and
 * compares. Expected places come from the skeleton's world transforms put through the sprite's
 * global transform.
 */
#include "skeleton/SkeletonFollower.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpriteTestScene.h"
#include "TestSkeletonData.h"
#include "engine/core/Transform2D.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/SlotFollower.h"

namespace {

using engine::Transform2D;
using engine::Vector2;
using skeleton::BoneFollower;
using skeleton::SkeletonSprite;
using skeleton::SlotFollower;

class SkeletonFollowerTest : public SpriteTestScene {
protected:
    // Holds the pose: the state's time scale 0 keeps every clip at the time it was set to.
    SkeletonSprite* AddPosedSprite(engine::Node* parent, const char* clip, float time) {
        SkeletonSprite* sprite = AddSprite(parent, data);
        sprite->GetAnimationState()->timeScale = 0.0f;
        SetPose(sprite, clip, time);
        return sprite;
    }

    static void SetPose(SkeletonSprite* sprite, const char* clip, float time) {
        // Each call puts a new entry on track 0. The result is used unchecked, so the clip must
        // exist in the skeleton.
        sprite->GetAnimationState()->SetAnimation(0, clip, true)->SetTrackTime(time);
    }

    static Vector2 BoneOnCanvas(const SkeletonSprite* sprite, const char* bone) {
        // The bone's world position is relative to the sprite, so the sprite's global transform
        // must still be applied to reach the canvas.
        const skeleton::Bone* found = sprite->GetSkeleton()->FindBone(bone);
        return sprite->GetGlobalTransform().Xform(found->WorldPosition());
    }

    std::shared_ptr<const skeleton::SkeletonData> data = LoadTestSkeleton();
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

// The expected transform keeps the bone's origin and rotation but has unit scale, apart from a
// sign for a mirrored bone. The sprite's own scale still counts: with a sprite scale of -1.5 the
// follower's global scale is 1.5 in x, and the flip shows as a negative y.
TEST_F(SkeletonFollowerTest, BoneFollowerTakesTheBonesPlaceTurnAndFlipButNotItsScale) {
    struct Case {
        const char* name;
        Vector2 spriteScale;
        float spriteRotation;
        bool followerIsChild;
    };
    const std::vector<Case> cases = {
        {"plain sprite", {1, 1}, 0.0f, true},
        {"flipped sprite", {-1, 1}, 0.0f, true},
        {"flipped, scaled and turned sprite", {-1.5f, 1.5f}, 0.4f, true},
        {"follower elsewhere in the tree, before the sprite", {-1, 1}, 0.4f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = scene->CreateChild<engine::Node2D>("Holder");
        holder->SetPosition({300, 200});
        // Has its own offset and scale, which must not show in the follower's global place, and is
        // created before the sprite so that it comes first in the tree.
        auto* elsewhere = holder->CreateChild<engine::Node2D>("Elsewhere");
        elsewhere->SetPosition({-30, 40});
        elsewhere->SetScale({0.5f, 0.5f});
        SkeletonSprite* sprite = AddPosedSprite(holder, "Pose", 0.75f);
        // Grow doubles the root bone's scale, which the follower must not take on.
        sprite->GetAnimationState()->SetAnimation(1, "Grow", true);
        sprite->SetPosition({50, 20});
        sprite->SetScale(c.spriteScale);
        sprite->SetRotation(c.spriteRotation);
        engine::Node* followerParent = c.followerIsChild ? sprite : elsewhere;
        auto* follower = followerParent->CreateChild<BoneFollower>("HandFollower");
        // With null the follower has to find the sprite by itself, here its parent; the check of
        // GetSprite below confirms it.
        follower->SetSprite(c.followerIsChild ? nullptr : sprite);
        follower->SetBoneName("hand");
        // A child away from the origin shows whether turn and flip reach the follower's children,
        // which its position alone would not tell.
        auto* marker = follower->CreateChild<engine::Node2D>("Marker");
        marker->SetPosition({6, 0});

        Step();

        ASSERT_EQ(follower->GetSprite(), sprite);
        const Transform2D& hand = sprite->GetSkeleton()->FindBone("hand")->WorldTransform();
        // Makes sure Grow has reached the hand; with a bone scale of 1 the test could not show
        // that the scale is left out.
        ASSERT_NEAR(hand.Scale().x, 2.0f, 1e-4);
        // A negative determinant means the bone's axes are mirrored, and the flip is then put on
        // y.
        const float flip = hand.Determinant() < 0.0f ? -1.0f : 1.0f;
        const Transform2D expected = sprite->GetGlobalTransform() *
                                     Transform2D::Make(hand.origin, hand.Rotation(), {1, flip});
        ExpectNear(follower->GetGlobalPosition(), BoneOnCanvas(sprite, "hand"));
        const Transform2D global = follower->GetGlobalTransform();
        ExpectNear(global.x, expected.x);
        ExpectNear(global.y, expected.y);
        EXPECT_NEAR(follower->GetGlobalScale().x, std::abs(c.spriteScale.x), 1e-4);
        EXPECT_EQ(follower->GetGlobalScale().y < 0.0f, c.spriteScale.x < 0.0f);
        ExpectNear(marker->GetGlobalPosition(), expected.Xform({6, 0}));
        // Takes the sprite and the followers along, so the next case starts with a fresh holder.
        holder->QueueFree();
        Step();
    }
}

// The bone is mirrored by a scale of -2: the follower takes the sign but not the 2. A flipped
// sprite mirrors it a second time, and the two flips cancel out.
TEST_F(SkeletonFollowerTest, BoneFollowerTakesTheFlipOfAMirroredBone) {
    skeleton::SkeletonLoadResult mirrored = skeleton::SkeletonLoader::LoadText(
        R"({"bones": [{"name": "root"}, {"name": "mirror", "parent": "root", "x": 5,
                        "scaleX": -2}]})",
        "mirrored.json");
    ASSERT_TRUE(mirrored.Ok()) << mirrored.error;
    struct Case {
        const char* name;
        Vector2 spriteScale;
        float globalFlip;
    };
    const std::vector<Case> cases = {
        {"upright sprite", {1, 1}, -1.0f},
        {"flipped sprite flips it back", {-1, 1}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkeletonSprite* sprite = AddSprite(scene, mirrored.data);
        sprite->SetPosition({100, 100});
        sprite->SetScale(c.spriteScale);
        auto* follower = sprite->CreateChild<BoneFollower>("MirrorFollower");
        follower->SetBoneName("mirror");
        Step();
        // The bone sits at x = 5 in the sprite, so the flipped sprite puts it at 100 - 5 = 95.
        ExpectNear(follower->GetGlobalPosition(), {100 + 5 * c.spriteScale.x, 100});
        ExpectNear(follower->GetGlobalScale(), {1, c.globalFlip});
        sprite->QueueFree();
        Step();
    }
}

TEST_F(SkeletonFollowerTest, BoneFollowerStaysWhereItIsWhileNotFollowing) {
    SkeletonSprite* sprite = AddPosedSprite(scene, "Pose", 0.0f);
    auto* follower = sprite->CreateChild<BoneFollower>("HandFollower");
    follower->SetBoneName("hand");
    Step();
    const Vector2 start = follower->GetGlobalPosition();

    // The pose changes while following is off, so the node must keep its old place and then catch
    // up in the first step after it is turned on again.
    follower->SetFollowing(false);
    SetPose(sprite, "Pose", 0.75f);
    Step();
    ExpectNear(follower->GetGlobalPosition(), start);

    follower->SetFollowing(true);
    Step();
    ExpectNear(follower->GetGlobalPosition(), BoneOnCanvas(sprite, "hand"));
    // Proves the two poses really differ at the hand; otherwise the check that the node stayed put
    // would pass for nothing.
    EXPECT_GT((follower->GetGlobalPosition() - start).Length(), 1.0f);
}

TEST_F(SkeletonFollowerTest, UnknownBoneOrSlotIsReportedAndTheNodeStaysPut) {
    SkeletonSprite* sprite = AddPosedSprite(scene, "Pose", 0.75f);
    // Started before the names are set, so a report is caught whether it comes from the setter or
    // from a step.
    testing::internal::CaptureStderr();
    auto* bone = sprite->CreateChild<BoneFollower>("Cone");
    bone->SetBoneName("Missing");
    auto* slot = sprite->CreateChild<SlotFollower>("HeadSlot");
    slot->SetSlotName("Head");
    Step(2);
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_NE(errors.find("BoneFollower \"Cone\": the skeleton has no bone \"Missing\""),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("SlotFollower \"HeadSlot\": the skeleton has no slot \"Head\""),
              std::string::npos)
        << errors;
    ExpectNear(bone->GetPosition(), {});
    ExpectNear(slot->GetPosition(), {});
    // An unknown slot is not treated like an empty one, so the node is not hidden.
    EXPECT_TRUE(slot->IsVisible());
}

class SlotFollowerTest : public SkeletonFollowerTest {
protected:
    void SetUp() override {
        sprite = AddPosedSprite(scene, "Swap", 0.25f);
        sprite->SetPosition({200, 300});
        // The skin decides whether the hand slot has anything to show, so each test starts from
        // Base, which has the fist.
        sprite->SetSkin(*sprite->FindSkin("Base"));
    }

    SkeletonSprite* sprite = nullptr;
};

// "Swap" shows the fist in the hand slot for its first half and nothing for the second.
TEST_F(SlotFollowerTest, HidesWhileItsSlotHasNoAttachmentAndShowsWhenOneReturns) {
    auto* follower = sprite->CreateChild<SlotFollower>("HandSlot");
    follower->SetSlotName("Hand");
    // Hides the fixture's Step method inside this test, which is why the loop below calls
    // SpriteTestScene::Step by its full name.
    struct Step {
        const char* name;
        std::function<void()> act;
        bool visible;
    };
    // The steps build on each other and cannot be reordered: the skin changes rely on the pose at
    // 0.25 set just before them, and the last step hides a node that was showing.
    const std::vector<Step> steps = {
        {"the slot shows the fist", [] {}, true},
        {"the clip clears the slot", [&] { SetPose(sprite, "Swap", 0.75f); }, false},
        {"the clip shows the fist again", [&] { SetPose(sprite, "Swap", 0.25f); }, true},
        {"a skin without the hand", [&] { sprite->SetSkin(*sprite->FindSkin("Alt")); }, false},
        {"the skin with the hand", [&] { sprite->SetSkin(*sprite->FindSkin("Base")); }, true},
        {"the owner hides it while the slot shows", [&] { follower->Hide(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        SpriteTestScene::Step(2);
        EXPECT_EQ(follower->IsVisible(), step.visible);
        // Checked in the hidden steps too: the follower keeps up with its bone while it is
        // invisible.
        ExpectNear(follower->GetGlobalPosition(), BoneOnCanvas(sprite, "hand"));
    }
}

// A slot that is empty from the start does not hide its follower; only one that loses its
// attachment does, as the test above shows.
TEST_F(SlotFollowerTest, StandInForASlotTheSkinLeavesEmptyStaysVisibleUntilHidden) {
    auto* hat = sprite->CreateChild<SlotFollower>("HatSlot");
    hat->SetSlotName("Hat");  // Base has no hat: the node itself is the hat
    Step(2);
    EXPECT_TRUE(hat->IsVisible());
    ExpectNear(hat->GetGlobalPosition(), BoneOnCanvas(sprite, "root"));

    hat->Hide();
    Step(2);
    EXPECT_FALSE(hat->IsVisible());
}

}  // namespace
