/*
 * Covers what zombies add to the common character: when they are sent walking, rising from the
 * ground, charm, the time between losing all health and being destroyed, and the lane change
 * caused by garlic. Most tests start one zombie, trigger an effect and step to just before and
 * just after its end, at 60 frames a second. The walks counter tells how often the zombie was sent
 * walking, so it also shows that this happens once per start and not in every frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/BattleManager/BattleFixture.h"

namespace {

using CAMP = BattleCharacter::CAMP;

class BattleZombieTest : public BattleFixture {
protected:
    TestZombie* Zombie(engine::Vector2 pos = {900, 200}) { return Add<TestZombie>(pos, "zombie"); }
};

// Both conditions are needed: a running battle with the zombie at height 600 is not enough. Three
// more frames on the ground still give a single walk.
TEST_F(BattleZombieTest, WalkStartsOnceTheBattleRunsAndTheZombieStandsOnTheGround) {
    TestZombie* zombie = Zombie();
    zombie->z = 600.0f;
    Step(3);
    EXPECT_EQ(zombie->walks, 0);
    Battle().battleStart = true;
    Step(3);
    EXPECT_EQ(zombie->walks, 0);
    zombie->z = 0.0f;
    Step(3);
    EXPECT_EQ(zombie->walks, 1);
}

TEST_F(BattleZombieTest, WalkComesAgainAfterARiseAndAfterAStop) {
    Battle().battleStart = true;
    TestZombie* zombie = Zombie();
    Step();
    ASSERT_EQ(zombie->walks, 1);

    // Half a second is 30 frames, so there is no new walk after 20 and one after 35. The
    // quarter-second stop below works alike, with 15 frames between the checks at 10 and 20.
    zombie->Rise(0.5f);
    Step(20);
    EXPECT_EQ(zombie->walks, 1);
    Step(15);
    EXPECT_EQ(zombie->walks, 2);

    zombie->Stop(0.25f);
    Step(10);
    EXPECT_EQ(zombie->walks, 2);
    Step(10);
    EXPECT_EQ(zombie->walks, 3);
}

TEST_F(BattleZombieTest, ANearDeathZombieIsNeverSentWalking) {
    TestZombie* zombie = Zombie();
    zombie->instance->HpDecrease(1000.0f);
    Battle().battleStart = true;
    Step(5);
    EXPECT_EQ(zombie->walks, 0);
}

TEST_F(BattleZombieTest, RiseSinksTheBodyAndBringsItUpOverTheDuration) {
    TestZombie* zombie = Zombie();
    zombie->Rise(1.0f);
    Step();
    // Positive y lies below the ground. The body starts more than 100 deep, is between 50 and 100
    // after 31 of 60 frames, and is level once the time is up.
    EXPECT_GT(zombie->spriteGroup->GetPosition().y, 100.0f);
    Step(30);
    const float halfway = zombie->spriteGroup->GetPosition().y;
    EXPECT_GT(halfway, 50.0f);
    EXPECT_LT(halfway, 100.0f);
    Step(35);
    EXPECT_FLOAT_EQ(zombie->spriteGroup->GetPosition().y, 0.0f);
}

TEST_F(BattleZombieTest, SurfacePosSetLiftsTheBodyByTheFraction) {
    TestZombie* zombie = Zombie();
    zombie->zCell = 10.0f;
    zombie->SurfacePosSet(0.8f);
    Step();
    // At 0.8 a fifth of the sink depth remains, less the 10 of zCell.
    EXPECT_NEAR(zombie->spriteGroup->GetPosition().y, -10.0f + 0.2f * BattleZombie::kSinkDepth,
                1e-3f);
    // Fractions above 1 count as 1, so the body does not rise beyond its normal height.
    zombie->SurfacePosSet(3.0f);
    Step();
    EXPECT_FLOAT_EQ(zombie->spriteGroup->GetPosition().y, -10.0f);
}

TEST_F(BattleZombieTest, CharmTurnsCampAndFacingOnlyOnce) {
    TestZombie* zombie = Zombie();
    zombie->spriteGroup->SetScale({0.8f, 0.8f});
    zombie->Charm();
    zombie->Charm();
    EXPECT_TRUE(zombie->charm);
    EXPECT_EQ(zombie->camp, CAMP::PLANT);
    // A second flip would have brought the scale back to 0.8.
    EXPECT_EQ(zombie->spriteGroup->GetScale(), (engine::Vector2{-0.8f, 0.8f}));
    // The list holds the opponents of the given camp: a charmed zombie is no target for plants but
    // is one for zombies.
    EXPECT_EQ(Battle().GetTargetCharacter(CAMP::PLANT).size(), 0u);
    EXPECT_EQ(Battle().GetTargetCharacter(CAMP::ZOMBIE).size(), 1u);
}

TEST_F(BattleZombieTest, ADyingZombieLeftNearDeathIsDestroyedInTime) {
    TestZombie* zombie = Zombie();
    engine::NodeRef<TestZombie> ref = zombie;
    zombie->instance->HpDecrease(1000.0f);
    // A zombie without health stays in the tree near death, unlike a plant. It is checked six
    // frames before the limit and two after.
    Step(static_cast<int>(BattleZombie::kNearDieLimit * 60) - 6);
    ASSERT_TRUE(ref.IsValid());
    EXPECT_FALSE(zombie->IsDestroyed());
    Step(8);
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(BattleZombieTest, AFrozenDyingZombieWaits) {
    TestZombie* zombie = Zombie();
    engine::NodeRef<TestZombie> ref = zombie;
    zombie->instance->HpDecrease(1000.0f);
    // The near-death time follows the animation speed, so at scale 0 it stands still and the
    // zombie outlasts the limit.
    Battle().zombieAnimeScale = 0.0f;
    Step(static_cast<int>(BattleZombie::kNearDieLimit * 60) + 10);
    EXPECT_TRUE(ref.IsValid());
}

TEST_F(BattleZombieTest, GarlicSendsTheZombieToANeighbouringLane) {
    struct Case {
        int row;
        std::vector<int> allowed;
    };
    // The outer rows 0 and 4 have one neighbour; from row 2 either side is right.
    const std::vector<Case> cases = {{0, {1}}, {4, {3}}, {2, {1, 3}}};
    for (const Case& c : cases) {
        TestZombie* zombie = Zombie({800, Battle().GetLineHeight(c.row)});
        zombie->gridPos = {7, c.row};
        zombie->Garlic();
        // The row changes at once, while the body needs kGarlicMoveTime to get there.
        const int lane = zombie->gridPos.y;
        EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), lane), c.allowed.end())
            << "from row " << c.row << " to " << lane;
        Step(static_cast<int>(BattleZombie::kGarlicMoveTime * 60) + 2);
        EXPECT_FLOAT_EQ(zombie->GetGlobalPosition().y, Battle().GetLineHeight(lane));
        zombie->QueueFree();
    }
}

TEST_F(BattleZombieTest, GarlicOffTheLawnDoesNothing) {
    TestZombie* zombie = Zombie();
    zombie->gridPos = {-1, -1};
    zombie->Garlic();
    EXPECT_EQ(zombie->gridPos, (engine::Vector2i{-1, -1}));
}

}  // namespace
