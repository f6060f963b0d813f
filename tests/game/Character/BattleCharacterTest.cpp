/*
 * Covers what plants and zombies share: building the fighting instance on entering the tree, the
 * order of work in a frame, the animation speed and the way to destruction. Characters are put
 * below a common node and stepped frame by frame, with 60 frames counted as one second, so
 * durations are checked a few frames before and after they end. Destruction takes two stages: the
 * effects run at once, while the node is freed during the next step. After that step a test may
 * look only at a NodeRef, not at the raw pointer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/BattleManager/BattleFixture.h"

namespace {

using CAMP = BattleCharacter::CAMP;

using BattleCharacterTest = BattleFixture;

// Health is scaled first and added to afterwards: 100 * 2 + 5 = 205 for the plant and 100 * 3 - 50
// = 250 for the zombie. The other order would give 210 and 150. The instance does not exist until
// the character enters the tree, so the modifiers must be set before that.
TEST_F(BattleCharacterTest, ReadyBuildsTheInstanceWithTheSidesModifiers) {
    Battle().plantHpScale = 2.0f;
    Battle().plantHpAdd = 5.0f;
    Battle().zombieHpScale = 3.0f;
    Battle().zombieHpAdd = -50.0f;
    auto owned = std::make_unique<TestPlant>("plant", 100.0f);
    EXPECT_EQ(owned->instance, nullptr);
    TestPlant* plant = characterNode->AddChild(std::move(owned));
    auto* zombie = Add<TestZombie>({900, 200}, "zombie", 100.0f);
    ASSERT_NE(plant->instance, nullptr);
    EXPECT_FLOAT_EQ(plant->instance->hp, 205.0f);
    EXPECT_FLOAT_EQ(zombie->instance->hp, 250.0f);
    EXPECT_EQ(plant->camp, CAMP::PLANT);
    EXPECT_EQ(zombie->camp, CAMP::ZOMBIE);
}

TEST_F(BattleCharacterTest, ValuesGivenBeforeEnteringTheTreeStay) {
    auto zombie = std::make_unique<TestZombie>();
    zombie->camp = CAMP::PLANT;
    zombie->gridPos = {4, 2};
    zombie->zCell = 15.0f;
    TestZombie* added = characterNode->AddChild(std::move(zombie));
    // Gives the first frame a chance to overwrite the values as well, not just the entry into the
    // tree.
    Step();
    EXPECT_EQ(added->camp, CAMP::PLANT);
    EXPECT_EQ(added->gridPos, (engine::Vector2i{4, 2}));
    EXPECT_EQ(added->zCell, 15.0f);
}

// The kind's own ready code runs before its chart is entered, and its frame code before the chart
// advances. Sprites come before components because the sprite group is the character's first
// child.
TEST_F(BattleCharacterTest, ReadyAndFrameRunInTheirFixedOrder) {
    std::vector<std::string> log;
    auto plant = std::make_unique<TestChartPlant>(&log);
    plant->spriteGroup->AddChild(std::make_unique<LoggingNode>("sprite", &log));
    plant->AddChild(std::make_unique<LoggingNode>("component", &log));
    characterNode->AddChild(std::move(plant));
    EXPECT_EQ(log, (std::vector<std::string>{"kindReady", "chartEntered"}));
    log.clear();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"kindStep", "chart", "sprite", "component"}));
}

TEST_F(BattleCharacterTest, SpriteGroupIsPlacedAfreshAboveTheRootEveryFrame) {
    auto* plant = Add<TestPlant>({300, 200}, "plant");
    plant->z = 10.0f;
    plant->zCell = 20.0f;
    plant->lift = 5.0f;
    plant->spriteGroup->SetScale({-2.0f, 1.5f});
    Step(3);
    // The kind sees the height alone, -(10 + 20) = -30, and its lift of 5 then makes -35. Were the
    // offset added to the last frame's position, three frames would have piled up to -105.
    EXPECT_FLOAT_EQ(plant->seenSpriteY, -30.0f);
    EXPECT_FLOAT_EQ(plant->spriteGroup->GetPosition().y, -35.0f);
    EXPECT_EQ(plant->spriteGroup->GetScale(), (engine::Vector2{-2.0f, 1.5f}));
    EXPECT_EQ(plant->GetChild(0), plant->spriteGroup);
}

TEST_F(BattleCharacterTest, AnimeScaleFollowsTheSideTheFactorAndTheEffects) {
    Battle().plantAnimeScale = 2.0f;
    Battle().zombieAnimeScale = 0.5f;
    auto* plant = Add<TestPlant>({300, 200}, "plant");
    auto* zombie = Add<TestZombie>({900, 200}, "zombie");
    EXPECT_FLOAT_EQ(plant->animeScale, 2.0f);
    EXPECT_FLOAT_EQ(zombie->animeScale, 0.5f);

    // The factor multiplies the side's scale, 2.0 * 1.5 = 3.0, and is checked after a frame. Back
    // and Stop below show their effect without one.
    plant->animeScaleFactor = 1.5f;
    Step();
    EXPECT_FLOAT_EQ(plant->animeScale, 3.0f);

    zombie->Back(1.0f);
    EXPECT_FLOAT_EQ(zombie->animeScale, 0.25f);
    zombie->Stop(0.5f);
    EXPECT_FLOAT_EQ(zombie->animeScale, 0.0f);
    // Both effects count down side by side. After 33 frames the half-second stop is over and the
    // slowdown still halves 0.5 to 0.25; after 63 the one-second slowdown has ended too.
    Step(33);
    EXPECT_FLOAT_EQ(zombie->animeScale, 0.25f);
    Step(30);
    EXPECT_FLOAT_EQ(zombie->animeScale, 0.5f);
}

TEST_F(BattleCharacterTest, DestroyRunsItsEffectsOnceAndFreesTheNode) {
    auto* plant = Add<TestPlant>({300, 200}, "plant");
    engine::NodeRef<TestPlant> ref = plant;
    plant->Destroy();
    plant->Destroy();
    EXPECT_TRUE(plant->instance->die);
    EXPECT_EQ(plant->destroyEffects, 1);
    EXPECT_TRUE(ref.IsValid());
    Step();
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(BattleCharacterTest, APlantWhoseHealthRunsOutIsDestroyed) {
    auto* plant = Add<TestPlant>({300, 200}, "plant", 50.0f);
    engine::NodeRef<TestPlant> ref = plant;
    // Returns the damage left over once health is used up: 80 against 50 leaves 30.
    EXPECT_FLOAT_EQ(plant->instance->HpDecrease(80.0f), 30.0f);
    EXPECT_TRUE(plant->IsDestroyed());
    EXPECT_EQ(plant->destroyEffects, 1);
    Step();
    EXPECT_FALSE(ref.IsValid());
}

TEST_F(BattleCharacterTest, APlantTakesItsCarrierAlongOnlyWhileItsFlagIsSet) {
    for (bool flag : {true, false}) {
        auto* carrier = Add<TestPlant>({300, 200}, "carrier");
        auto* plant = Add<TestPlant>({300, 200}, "plant");
        // Raised while the target is set and then given the case's value, so the false case has a
        // carrier to spare and tests the flag alone.
        plant->dieDestroyCarray = true;
        plant->dieDestroyCarrayTarget = carrier;
        plant->dieDestroyCarray = flag;
        plant->Destroy();
        EXPECT_EQ(carrier->IsDestroyed(), flag) << flag;
        EXPECT_EQ(carrier->destroyEffects, flag ? 1 : 0) << flag;
        Step();
    }
}

TEST_F(BattleCharacterTest, StopFreezesAndBackHoldsBackForGameSeconds) {
    auto* plant = Add<TestPlant>({300, 200}, "plant");
    plant->Back(0.5f);
    Step(20);
    EXPECT_FLOAT_EQ(plant->animeScale, BattleCharacter::kBackFactor);
    Step(20);
    EXPECT_FLOAT_EQ(plant->animeScale, 1.0f);
    plant->Stop(8.0f);
    // A shorter stop must not cut a longer one short: the plant is still frozen after 420 frames
    // and moves again after 481, just past the 480 of the first stop.
    plant->Stop(1.0f);
    Step(60 * 7);
    EXPECT_FLOAT_EQ(plant->animeScale, 0.0f);
    Step(61);
    EXPECT_FLOAT_EQ(plant->animeScale, 1.0f);
}

TEST_F(BattleCharacterTest, BrightFlashesTheSpriteGroupBriefly) {
    auto* plant = Add<TestPlant>({300, 200}, "plant");
    const engine::Color normal{0.5f, 0.5f, 1.0f};
    plant->spriteGroup->SetModulate(normal);
    plant->Bright();
    EXPECT_NE(plant->spriteGroup->GetModulate(), normal);
    Step(3);
    // Called while the first flash is still showing. The colour to go back to must stay the normal
    // one; taking the current colour instead would leave the plant bright for good.
    plant->Bright();
    Step(3);
    EXPECT_NE(plant->spriteGroup->GetModulate(), normal);
    Step(4);
    EXPECT_EQ(plant->spriteGroup->GetModulate(), normal);
}

}  // namespace
