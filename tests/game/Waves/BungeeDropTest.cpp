/*
 * Checks zombies that arrive by bungee. A wave's zombie starts 600 units above its cell, and a
 * ZombieBungiPutZombie lowers it, lets go, climbs away and is freed. Drop starts such a wave and
 * returns its zombies, and the tests then step the tree to chosen moments of the fall, which takes
 * 45 frames or 0.75 seconds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Character/Zombie/Normal/ZombieBungi/ZombieBungiPutZombie/ZombieBungiPutZombie.h"
#include "tests/game/Waves/WavesFixture.h"

namespace {

class BungeeDropTest : public WavesFixture {
protected:
    void SetUp() override {
        StartRunning(MakeLevel({Big(5.0f, 30.0f, {Small(5.0f, 30.0f)})}));
        AddBlocker();
        Battle().bungiPutZombie = true;
    }
    // Droppers share their parent node with other children, so the cast picks them out.
    std::vector<ZombieBungiPutZombie*> Droppers() const {
        std::vector<ZombieBungiPutZombie*> droppers;
        Control()->characterNode->ForEachChild([&droppers](engine::Node* child) {
            if (auto* dropper = dynamic_cast<ZombieBungiPutZombie*>(child))
                droppers.push_back(dropper);
        });
        return droppers;
    }
    // One wave of `count` zombies for lane 0; returns the new zombies.
    std::vector<engine::NodeRef<BattleZombie>> Drop(int count) {
        std::vector<engine::NodeRef<BattleZombie>> zombies;
        // The handler writes to a local list, so it must be disconnected before this method
        // returns.
        auto connection =
            Level()->characterAdd.Connect([&zombies](BattleCharacter* character, engine::Vector2) {
                zombies.emplace_back(dynamic_cast<BattleZombie*>(character));
            });
        // The points are the wave's budget and the one spawn on offer costs one point, so a count
        // of 3 gives three zombies.
        Level()->point = count;
        Level()->WeightCharacterPick({Spawn(0, 1, 0)});
        connection.Disconnect();
        return zombies;
    }
};

TEST_F(BungeeDropTest, DropLowersTheZombieOntoItsCellThenClimbsAwayAndGoes) {
    const std::vector<engine::NodeRef<BattleZombie>> zombies = Drop(1);
    ASSERT_EQ(zombies.size(), 1u);
    auto* zombie = static_cast<TestZombie*>(zombies[0].Get());
    ASSERT_EQ(Droppers().size(), 1u);
    const engine::NodeRef<ZombieBungiPutZombie> dropper(Droppers()[0]);
    EXPECT_EQ(dropper->targe.Get(), zombie);
    EXPECT_FLOAT_EQ(zombie->z, 600.0f);
    // The cell is in the bungee columns 6 to 8, on any row; its ground point holds the zombie.
    const engine::Vector2i cell = zombie->gridPos;
    EXPECT_GE(cell.x, 6);
    EXPECT_LE(cell.x, 8);
    EXPECT_GE(cell.y, 0);
    EXPECT_LT(cell.y, 5);
    const engine::Vector2 ground = Battle().GetCellPos(cell);
    EXPECT_EQ(dropper->GetGlobalPosition(), ground - engine::Vector2(0.0f, 1.0f));
    EXPECT_EQ(Events("spawn").back()["source"], "bungee");
    EXPECT_EQ(Events("spawn").back()["lane"], cell.y);

    // Half of the 0.75 seconds has passed, so the height should be 600 / 2 = 300. The tolerance of
    // 15 is a little over one frame's fall, 600 / 45 or about 13.3.
    StepTo(tree.GetTime() + 0.375);
    EXPECT_NEAR(zombie->z, 300.0f, 15.0f);
    // The dropper's frame step copies its height before its tween moves it on that frame.
    EXPECT_NEAR(dropper->z, zombie->z, 600.0f / 45.0f + 1e-3f);
    EXPECT_EQ(zombie->GetGlobalPosition(), ground);
    // y grows downwards, so the height is subtracted to get the place on screen.
    EXPECT_NEAR(dropper->posNode->GetGlobalPosition().y, ground.y - 1.0f - zombie->z, 1e-3f);
    EXPECT_EQ(zombie->walks, 0);

    // 0.375 + 0.4 = 0.775 seconds, just after the landing: the zombie is down and released, and
    // the dropper has begun to climb.
    StepTo(tree.GetTime() + 0.4);
    EXPECT_FLOAT_EQ(zombie->z, 0.0f);
    EXPECT_FALSE(dropper->targe.IsValid());
    EXPECT_GT(dropper->z, 0.0f);
    const float climbed = dropper->z;
    Step(5);
    EXPECT_GT(dropper->z, climbed);
    EXPECT_FLOAT_EQ(zombie->z, 0.0f);
    // The zombie sets off once, after its release; it must not walk while it hangs.
    EXPECT_EQ(zombie->walks, 1);
    EXPECT_EQ(zombie->GetGlobalPosition(), ground);

    // About 1.66 seconds after the start the dropper must have freed itself.
    StepTo(tree.GetTime() + 0.8);
    EXPECT_FALSE(dropper.IsValid());
    // Not a character: never listed.
    EXPECT_EQ(Battle().GetZombieNum(), 2);
}

TEST_F(BungeeDropTest, ZombieFreedInTheDropIsLetGo) {
    const std::vector<engine::NodeRef<BattleZombie>> zombies = Drop(3);
    ASSERT_EQ(Droppers().size(), 3u);
    StepTo(tree.GetTime() + 0.2);
    // One zombie is queued for freeing at 0.2 seconds and another destroyed at 0.5, both before
    // the landing at 0.75. Their droppers must cope with a target that has gone and still leave.
    zombies[1]->QueueFree();
    StepTo(tree.GetTime() + 0.3);
    zombies[2]->Destroy();
    StepTo(tree.GetTime() + 2.0);
    EXPECT_TRUE(Droppers().empty());
    EXPECT_TRUE(zombies[0].IsValid());
    EXPECT_FLOAT_EQ(zombies[0]->z, 0.0f);
}

TEST_F(BungeeDropTest, ColumnsOutsideTheLawnDropOnItsEdge) {
    struct Case {
        engine::Vector2 range;
        int column;
    };
    // Ranges beyond the right or left edge give column 8 or 0. The last range runs backwards, from
    // 8.7 to 8.2, and must still give column 8.
    for (const Case& c :
         {Case{{12.0f, 30.0f}, 8}, Case{{-5.0f, -1.0f}, 0}, Case{{8.7f, 8.2f}, 8}}) {
        SCOPED_TRACE(c.range.x);
        Battle().bungiPutZombieRange = c.range;
        for (const engine::NodeRef<BattleZombie>& zombie : Drop(4))
            EXPECT_EQ(zombie->gridPos.x, c.column);
    }
}

TEST_F(BungeeDropTest, EndOfTheBattleSceneMidDropIsSafe) {
    Drop(2);
    StepTo(tree.GetTime() + 0.3);
    // The scene is replaced 0.3 seconds into the fall, while the droppers still hold their
    // zombies.
    tree.SetCurrentSceneNow(tree.GetScenes().Instantiate("Scene/A"), "Scene/A");
    StepTo(tree.GetTime() + 2.0);
    // There is nothing to compare; getting here without a crash is the result.
    SUCCEED();
}

}  // namespace
