/*
 * Checks that GroundMoveComponent turns the slide of a skeleton's ground bone into the walk of its
 * zombie. The component keeps the bone's last position and moves the owner against the difference
 * each frame, so a frame without a record moves nothing and just takes one. The clip slides 1 px a
 * frame at 60 frames a second, which makes the expected steps easy to count, and StepMoves turns a
 * run of frames into those steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "game/Component/Zombie/GroundMoveComponent/GroundMoveComponent.h"
#include "skeleton/BoneFollower.h"
#include "skeleton/SkeletonLoader.h"
#include "skeleton/SkeletonSprite.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

// A walk whose ground bone slides back 60 px over each 1 s loop, then jumps to its start.
constexpr std::string_view kWalkSkeleton = R"({
  "type": "SkeletonData",
  "bones": [{"name": "Root"}, {"name": "Ground", "parent": "Root"}],
  "animations": {
    "Walk": {"duration": 1, "bones": {"Ground": {"translate": [
      {"time": 0, "x": 0}, {"time": 1, "x": 60}]}}}
  }
})";

class GroundMoveComponentTest : public ComponentFixture {
protected:
    struct Walker {
        TestZombie* zombie = nullptr;
        GroundMoveComponent* move = nullptr;
    };

    Walker AddWalker(engine::Vector2 pos) {
        // Parsed once and shared by the walkers, which only read it. The lambda returns a value,
        // so it has to use EXPECT; a fatal ASSERT compiles only where the function returns void.
        static const std::shared_ptr<const skeleton::SkeletonData> data = [] {
            skeleton::SkeletonLoadResult result =
                skeleton::SkeletonLoader::LoadText(kWalkSkeleton, "walk.json", {});
            EXPECT_TRUE(result.Ok()) << result.error;
            return result.data;
        }();
        Walker walker;
        walker.zombie = Add<TestZombie>(pos, "Walker");
        auto* sprite = walker.zombie->spriteGroup->CreateChild<skeleton::SkeletonSprite>("Body");
        sprite->SetSkeletonData(data);
        // Looping matters: the bone's jump from 60 back to 0 at each restart is what the component
        // must not pass on.
        sprite->GetAnimationState()->SetAnimation(0, "Walk", true);
        auto* ground = sprite->CreateChild<skeleton::BoneFollower>("GroundNode");
        ground->SetBoneName("Ground");
        walker.move = walker.zombie->CreateChild<GroundMoveComponent>();
        walker.move->groundNode = ground;
        return walker;
    }

    // The zombie's x step of each of the next `frames` frames.
    std::vector<float> StepMoves(const Walker& walker, int frames) {
        std::vector<float> moves;
        for (int i = 0; i < frames; ++i) {
            const float before = walker.zombie->GetGlobalPosition().x;
            Step();
            moves.push_back(walker.zombie->GetGlobalPosition().x - before);
        }
        return moves;
    }
};

TEST_F(GroundMoveComponentTest, WalksAtTheClipsPaceAfterTheStartDelayAndNeverJumpsAtALoop) {
    Walker walker = AddWalker({800, 300});
    // The delay of 0.2 s is twelve frames, and the thirteenth is the first with a record to
    // compare against.
    const std::vector<float> start = StepMoves(walker, 13);
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_FLOAT_EQ(start[frame], 0.0f) << "still during the first 0.2 s, frame " << frame;
    EXPECT_NEAR(start[12], -1.0f, 1e-3f) << "1 px a frame once the record is taken";

    // Three loop restarts: no frame moves it back or faster than the bone slides.
    const std::vector<float> walk = StepMoves(walker, 180);
    float walked = 0.0f;
    int recordFrames = 0;
    // Passing on a loop jump would push the zombie back by about 60 px in one frame and break the
    // first bound. Frames slower than half a pixel count as record frames; up to three of them
    // cost about 1 px each, which the 3.5 px tolerance on the total allows for.
    for (float move : walk) {
        EXPECT_LE(move, 1e-3f);
        EXPECT_GE(move, -1.0f - 1e-3f);
        walked += move;
        recordFrames += move > -0.5f ? 1 : 0;
    }
    EXPECT_LE(recordFrames, 3) << "at most one frame of record per completed loop";
    EXPECT_NEAR(walked, -180.0f, 3.5f);
}

TEST_F(GroundMoveComponentTest, DirectionFollowsTheSpriteGroupAndTheOwnersScale) {
    struct Case {
        float groupScaleX;
        float ownerScaleX;
        float expectedStep;
    };
    // The expected step is -1 times both scales: two flips cancel out, and a group scale of 2
    // doubles the stride along with the picture.
    const std::vector<Case> cases = {
        {1.0f, 1.0f, -1.0f},
        {-1.0f, 1.0f, 1.0f},
        {1.0f, -1.0f, 1.0f},
        {-1.0f, -1.0f, -1.0f},
        {2.0f, 1.0f, -2.0f},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        Walker walker = AddWalker({800, 100.0f * static_cast<float>(i)});
        walker.zombie->spriteGroup->SetScale({cases[i].groupScaleX, 1.0f});
        walker.zombie->SetScale({cases[i].ownerScaleX, 1.0f});
        // Without the start delay, frame one records and the steps after it move.
        walker.move->delay = 0.0;
        const std::vector<float> moves = StepMoves(walker, 3);
        EXPECT_FLOAT_EQ(moves[0], 0.0f) << "the first frame records";
        EXPECT_NEAR(moves[2], cases[i].expectedStep, 1e-3f);
    }
}

TEST_F(GroundMoveComponentTest, SwitchedOffItForgetsTheRecordAndTheDelayEndsWithTheFirstClip) {
    Walker walker = AddWalker({800, 300});
    // More than one loop of 60 frames, so a clip has completed and ended the delay. The frames
    // that follow stay clear of the next restart at 120.
    StepMoves(walker, 70);
    ASSERT_TRUE(walker.move->groundPosInit);
    EXPECT_DOUBLE_EQ(walker.move->delay, 0.0) << "a clip has completed";

    walker.move->alive = false;
    // The animation plays on while the component is off, so the bone slides another 20 px. With
    // the old record kept, switching on would move the zombie by all of it in one frame.
    const std::vector<float> off = StepMoves(walker, 20);
    for (float move : off)
        EXPECT_FLOAT_EQ(move, 0.0f);
    EXPECT_FALSE(walker.move->groundPosInit);
    EXPECT_EQ(walker.move->groundPosSave, engine::Vector2{});

    walker.move->alive = true;
    const std::vector<float> on = StepMoves(walker, 2);
    EXPECT_FLOAT_EQ(on[0], 0.0f) << "20 frames of sliding are not applied at once";
    EXPECT_NEAR(on[1], -1.0f, 1e-3f) << "no new start delay";
}

}  // namespace
