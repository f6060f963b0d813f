/*
 * Checks the switch between walking and eating and what it turns on and off. Walking moves the
 * zombie through GroundMoveComponent, which comes alive only after a short delay, and eating hands
 * over to DpsEatComponent while the zombie stands still. The tests step time in small amounts and
 * read the state, the components' alive flags, the position and the plant's hp.
 */
#include <gtest/gtest.h>

#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

class ZombieNormalWalkEatTest : public ZombieFixture {
protected:
    static GroundMoveComponent* Move(ZombieNormal* zombie) {
        return zombie->FindUnique<GroundMoveComponent>("GroundMoveComponent");
    }
    static DpsEatComponent* Bite(ZombieNormal* zombie) {
        return zombie->FindUnique<DpsEatComponent>("DpsEatComponent");
    }
};

TEST_F(ZombieNormalWalkEatTest, WalksByRootMotionFromAFifthOfASecondIntoWalk) {
    ZombieNormal* zombie = Spawn(kPlain);
    ASSERT_NE(zombie, nullptr);
    const float startX = zombie->GetGlobalPosition().x;
    EXPECT_TRUE(zombie->bodyChart.IsInState("Walk"));

    // At 60 steps a second, 11 steps are 0.183 s, just short of the 0.2 s delay; the two steps
    // that follow bring it to 0.217 s, just past it.
    Step(11);
    EXPECT_FALSE(Move(zombie)->alive);
    // Exact equality is meant: the zombie may not move at all before the delay is over.
    EXPECT_EQ(zombie->GetGlobalPosition().x, startX);
    Step(2);
    EXPECT_TRUE(Move(zombie)->alive);

    StepSeconds(3.0);
    EXPECT_LT(zombie->GetGlobalPosition().x, startX - 10.0f);
    EXPECT_FLOAT_EQ(zombie->GetGlobalPosition().y, LaneY(2));
}

TEST_F(ZombieNormalWalkEatTest, LeavingWalkWithinTheDelayKeepsTheWalkOff) {
    ZombieNormal* zombie = Spawn(kPlain);
    // Five steps are still within the delay, so the start of the movement is pending when Idle is
    // called. The full second that follows would expose a start that was not cancelled.
    Step(5);
    zombie->Idle();
    EXPECT_TRUE(zombie->bodyChart.IsInState("Idle"));
    StepSeconds(1.0);
    EXPECT_FALSE(Move(zombie)->alive);
    const float x = zombie->GetGlobalPosition().x;
    StepSeconds(1.0);
    EXPECT_EQ(zombie->GetGlobalPosition().x, x);
}

TEST_F(ZombieNormalWalkEatTest, BitesAPlantOfItsLaneAtAHundredPerSecondAndWalksOnAfterTheGulp) {
    ZombieNormal* zombie = Spawn(kPlain);
    // 300 hp at 100 per second lasts about 3 s, which sets the waits below.
    LawnPlant* plant = AddPlant(5, 2, kZombieX - 10.0f, 300.0f);
    engine::NodeRef<LawnPlant> plantRef(plant);
    Step(2);
    EXPECT_TRUE(zombie->bodyChart.IsInState("Eat"));
    EXPECT_TRUE(Bite(zombie)->alive);
    EXPECT_FALSE(Move(zombie)->alive);

    const float before = plant->instance->hp;
    StepSeconds(1.0);
    EXPECT_NEAR(before - plant->instance->hp, 100.0f, 3.0f);
    const float x = zombie->GetGlobalPosition().x;

    // 2.5 s of biting leaves roughly 50 hp, so the plant must still be there and the zombie must
    // not have moved.
    StepSeconds(1.5);
    EXPECT_TRUE(plantRef.IsValid());
    EXPECT_EQ(zombie->GetGlobalPosition().x, x);

    // Now 3.5 s in, past the last bite and the gulp: the plant is freed and the zombie is back in
    // Walk.
    StepSeconds(1.0);
    EXPECT_FALSE(plantRef.IsValid());
    EXPECT_TRUE(zombie->bodyChart.IsInState("Walk"));
    EXPECT_FALSE(Bite(zombie)->alive);
    // Long enough to get through the start delay again and then show movement to the left.
    StepSeconds(2.0);
    EXPECT_LT(zombie->GetGlobalPosition().x, x);
}

TEST_F(ZombieNormalWalkEatTest, APlantOfAnotherLaneIsNotBitten) {
    ZombieNormal* zombie = Spawn(kPlain);
    LawnPlant* plant = AddPlant(5, 1, kZombieX - 10.0f, 300.0f);
    // Where the walker's mouth reaches it, but listed in the lane above.
    plant->SetGlobalPosition({kZombieX - 10.0f, LaneY(2)});
    // Position alone would allow a bite here, so staying in Walk with the plant at exactly 300 hp
    // shows that the lane decides.
    StepSeconds(1.0);
    EXPECT_TRUE(zombie->bodyChart.IsInState("Walk"));
    EXPECT_FLOAT_EQ(plant->instance->hp, 300.0f);
}

}  // namespace
}  // namespace zombietest
