/*
 * Checks a plant that acts once on the block of cells around it and then goes. The results are
 * read in three ways: the sweets alive under the object manager, node references that turn invalid
 * when a grave or the plant is freed, and the names written down by the probe that replaces the
 * plant's events. Times are measured from planting.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/Character/Plant/Normal/Candy/Candy.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Particles/Candy/CandyThrowParticles/CandyThrowParticles.h"
#include "tests/game/Plant/OneUseFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class CandyTest : public OneUseFixture {
protected:
    CandyTest() {
        // The layer must be in place before Grave is called, as graves are created through the
        // control.
        auto* layer = control->CreateChild<engine::Node2D>("tombstoneNode");
        layer->SetUniqueName(true);
        control->tombstoneNode = layer;
    }

    Tombstone* Grave(engine::Vector2i cell) {
        plantControl->CreateTombstone({static_cast<float>(cell.x), static_cast<float>(cell.y)});
        return dynamic_cast<Tombstone*>(Battle().GetGridCell(cell).GetTombstone());
    }
    std::size_t Sweets() { return Effects<CandyThrowParticles>().size(); }
};

TEST_F(CandyTest, ClearsTheGravesOfItsBlockAndThrowsSweetsOnEachOfItsCellsOnTheLawn) {
    struct Case {
        const char* name;
        engine::Vector2i cell;
        std::size_t cells;
        engine::Vector2i graveIn;
        engine::Vector2i graveOut;
    };
    // The block is 3 by 3, cut off at the lawn's edge: 2 x 2 = 4 cells in the corner, 3 x 2 = 6 at
    // the edge, 9 in the middle. The outer grave lies two cells away, just past the block.
    const std::vector<Case> cases = {
        {"corner", {0, 0}, 4, {1, 1}, {2, 0}},
        {"edge", {4, 0}, 6, {5, 1}, {4, 2}},
        {"middle", {4, 2}, 9, {3, 1}, {6, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::NodeRef<Tombstone> in(Grave(c.graveIn));
        engine::NodeRef<Tombstone> out(Grave(c.graveOut));
        ASSERT_TRUE(in.IsValid() && out.IsValid());
        Plant(std::string(Candy::kScenePath), c.cell);
        // 12 frames are 0.2 s: past the act at 0.1 s, with the sweets still in flight.
        Run(12);
        EXPECT_EQ(Sweets(), c.cells);
        EXPECT_FALSE(in.IsValid());
        EXPECT_TRUE(out.IsValid());
        std::vector<engine::Vector2> at;
        for (CandyThrowParticles* sweets : Effects<CandyThrowParticles>())
            at.push_back(sweets->GetGlobalPosition());
        EXPECT_NE(std::find(at.begin(), at.end(), Battle().GetCellPos(c.cell)), at.end());
        Run(70);
        EXPECT_EQ(Sweets(), 0u);
        // The surviving grave must go before the next case; the edge case leaves its own in {4,
        // 2}, where the middle case plants.
        out.Get()->Destroy();
        Step();
    }
}

TEST_F(CandyTest, ActsAtATenthOfASecondAndGoesASecondLaterWhateverItsOwnTime) {
    for (float animeScale : {1.0f, 2.0f}) {
        SCOPED_TRACE(animeScale);
        Battle().plantAnimeScale = animeScale;
        reached.clear();
        // The probe does the walker no harm, so the one from the first pass serves the second too.
        if (!characterNode->FindChild("Near"))
            ZombieAt("Near", {5, 2});
        engine::NodeRef<BattlePlantKind> candy(Probed(std::string(Candy::kScenePath), {4, 2}));
        const double planted = tree.GetTime();
        RunUntilReached(1.0);
        EXPECT_EQ(reached, std::vector<std::string>{"Near"});
        EXPECT_NEAR(tree.GetTime() - planted, Candy::kActWait, kFrame + 1e-6);
        // The three-second limit ends the loop if the plant never goes.
        while (candy.IsValid() && !candy.Get()->IsDestroyed() && tree.GetTime() - planted < 3.0)
            Step();
        // Allows one late frame for each of the two waits.
        EXPECT_NEAR(tree.GetTime() - planted, Candy::kActWait + Candy::kGoWait, 2 * kFrame + 1e-6);
        Run(70);
    }
}

TEST_F(CandyTest, ASceneChangeWhileItsSweetsFlyLeavesNoneBehind) {
    Plant(std::string(Candy::kScenePath), {4, 2});
    Run(12);
    ASSERT_EQ(Sweets(), 9u);
    tree.SetCurrentSceneNow(std::make_unique<engine::Node>("NextScreen"), "Scene/Next");
    Step();
    // Effects looks under the object manager, so it can still count after the scene has been
    // replaced.
    EXPECT_EQ(Sweets(), 0u);
}

}  // namespace
