/*
 * Lets row-burning plants go off and checks two things separately: where and in what order the
 * fires are lit, and whom the burn reaches. Burn strips the events and returns the fire positions
 * once the plant is gone, while Burnt keeps the probe and returns sorted names. Lit fires stay out
 * for a while, so loops over several cases run on until they are back in the pool.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Character/Plant/Normal/Jalapeno/Jalapeno.h"
#include "game/Character/Plant/Quimbrel/CherryJalapeno/CherryJalapeno.h"
#include "game/Particles/Fire/ParticlesFire/ParticlesFire.h"
#include "tests/game/Plant/OneUseFixture.h"

namespace {

class PlantRowBurnTest : public OneUseFixture {
protected:
    // Burns from `cell` and returns where the fires stood, in the order they were lit.
    std::vector<engine::Vector2> Burn(std::string_view scene, engine::Vector2i cell) {
        engine::NodeRef<BattlePlantKind> plant(Probed(std::string(scene), cell));
        // With its events removed the burn only lights fires.
        plant->rangeEffectComponent->eventList.clear();
        // The plant's own removal marks the end of the burn; the time limit keeps a plant that
        // never goes off from looping forever.
        while (plant.IsValid() && tree.GetTime() < 100.0)
            Step();
        std::vector<engine::Vector2> at;
        for (ParticlesFire* fire : Effects<ParticlesFire>())
            at.push_back(fire->GetGlobalPosition());
        return at;
    }
    // Burns with the probe on the component and returns whom it reached, sorted.
    std::vector<std::string> Burnt(std::string_view scene, engine::Vector2i cell) {
        Probed(std::string(scene), cell);
        RunUntilReached(5.0);
        std::vector<std::string> names = reached;
        std::sort(names.begin(), names.end());
        return names;
    }
    engine::Vector2 CellAt(int column, int row) {
        return Battle().GetCellPos(engine::Vector2i{column, row});
    }
};

TEST_F(PlantRowBurnTest, AJalapenoLightsItsCellThenLeftwardsThenRightwards) {
    struct Case {
        int column;
        std::vector<int> order;
    };
    // From column 4 the fires go 4, 3, 2, 1, 0 and then 5 to 8. At column 0 there is nothing to
    // the left and at column 8 nothing to the right, so one run covers the row.
    const std::vector<Case> cases = {
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {4, {4, 3, 2, 1, 0, 5, 6, 7, 8}},
        {8, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const std::vector<engine::Vector2> fires = Burn(Jalapeno::kScenePath, {c.column, 3});
        std::vector<engine::Vector2> expected;
        for (int column : c.order)
            expected.push_back(CellAt(column, 3));
        EXPECT_EQ(fires, expected);
        EXPECT_EQ(Plays(kBurnSound), 1);
        Recording().ClearLog();
        Run(60);  // the fires go back to the pool
        EXPECT_TRUE(Effects<ParticlesFire>().empty());
    }
}

TEST_F(PlantRowBurnTest, AJalapenoBurnsTheEnemiesOfItsRowLeftOfTheFieldsEdgeOnly) {
    Zombie("Near", 500.0f, 2);
    // Standing beyond the last column does not spare a zombie; the limit lies further right,
    // between x 1000 and 1050.
    Zombie("PastTheLawn", 1000.0f, 2);
    Zombie("AtTheEdge", 1050.0f, 2);
    Zombie("OtherRow", 500.0f, 1);
    ProjectileFixture::Plant("OwnCamp", 600.0f, 2);
    EXPECT_EQ(Burnt(Jalapeno::kScenePath, {2, 2}), (std::vector<std::string>{"Near", "PastTheLawn"}));
}

TEST_F(PlantRowBurnTest, AJalapenoBurnsRealDamage) {
    TestZombie* zombie = Zombie("Near", 500.0f, 2);
    Plant(std::string(Jalapeno::kScenePath), {2, 2});
    // 90 frames are 1.5 s, enough for the one-second "Ready" clip to finish and the damage to
    // land.
    Run(90);
    EXPECT_TRUE(zombie->instance->die || zombie->instance->hp <= 0.0f);
}

TEST_F(PlantRowBurnTest, ACherryJalapenoBurnsTheLanesRoundItLaneByLane) {
    struct Case {
        const char* name;
        int lanes;
        int row;
        std::vector<int> burnt;
    };
    const std::vector<Case> cases = {
        {"top lane", 5, 0, {0, 1}},
        {"bottom lane", 5, 4, {3, 4}},
        {"one-lane lawn", 1, 0, {0}},
        {"middle lane", 5, 2, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lanes outside the lawn are skipped, so a plant in lane 0 of 1 burns a single lane.
        plantControl->gridNum = {9, c.lanes};
        const std::vector<engine::Vector2> fires = Burn(CherryJalapeno::kScenePath, {3, c.row});
        std::vector<engine::Vector2> expected;
        for (int row : c.burnt) {
            // The first fire of each lane takes its x from the plant's cell but its height from
            // the lane line; the others stand at their cell's position. Lanes are burnt from top
            // to bottom, even when the plant is in the lowest.
            expected.push_back({CellAt(3, c.row).x, Line(row)});
            for (int column : {2, 1, 0, 4, 5, 6, 7, 8})
                expected.push_back(CellAt(column, row));
        }
        EXPECT_EQ(fires, expected);
        EXPECT_EQ(Plays(kBurnSound), 1);
        Recording().ClearLog();
        Run(60);
    }
}

TEST_F(PlantRowBurnTest, ACherryJalapenoBesideEmptyLanesTouchesNoOtherLane) {
    // Lanes 1 and 3 are within the burn but empty, which must not make it reach on to lanes 0 and
    // 4.
    Zombie("Own", 700.0f, 2);
    Zombie("TwoUp", 700.0f, 0);
    Zombie("TwoDown", 700.0f, 4);
    EXPECT_EQ(Burnt(CherryJalapeno::kScenePath, {3, 2}), std::vector<std::string>{"Own"});
}

}  // namespace
