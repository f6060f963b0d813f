/*
 * Sets zombies on cells around a bomb plant, lets it go off and compares the names it reached with
 * those expected, at more than one cell size. Reached does a whole round, from setting the cell
 * size to sorting the names, and the test loop clears the lawn between rounds. A second test reads
 * the size of the square directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Character/Plant/Normal/CherryBomb/CherryBomb.h"
#include "game/Character/Plant/Normal/Doomshroom/Doomshroom.h"
#include "tests/game/Plant/OneUseFixture.h"

namespace {

struct ReachCase {
    std::string scene;
    engine::Vector2 cellSize;
    // Zombies by cell offset from the bomb at (4, 2), and whether the blast reaches them.
    std::vector<std::pair<engine::Vector2i, bool>> zombies;
};

class PlantOneUseReachTest : public OneUseFixture {
protected:
    std::vector<std::string> Reached(const ReachCase& c) {
        // Comes before the zombies and the plant are placed, so that they all stand on cells of
        // this size.
        plantControl->gridSize = c.cellSize;
        for (const auto& [offset, in] : c.zombies)
            ZombieAt(Name(offset), engine::Vector2i{4, 2} + offset);
        BattlePlantKind* plant = Probed(c.scene, {4, 2});
        // The first frame fits the square to the cell size of the moment.
        Step();
        EXPECT_NE(plant->attackArea, nullptr);
        EXPECT_EQ(plant->attackArea->GetCollisionLayer(), 0u);
        RunUntilReached(5.0);
        std::vector<std::string> names = reached;
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Name(engine::Vector2i offset) {
        return "Z" + std::to_string(offset.x) + "_" + std::to_string(offset.y);
    }
};

TEST_F(PlantOneUseReachTest, TheSquareReachesItsNeighbouringCellsAndNoFurther) {
    const std::vector<ReachCase> cases = {
        {std::string(CherryBomb::kScenePath),
         {80.0f, 95.0f},
         {{{1, 0}, true}, {{1, 1}, true}, {{-1, -1}, true}, {{2, 0}, false}, {{0, 2}, false}}},
        {std::string(Doomshroom::kScenePath),
         {80.0f, 95.0f},
         {{{2, 0}, true}, {{-2, 2}, true}, {{3, 0}, false}, {{-3, 0}, false}}},
        {std::string(CherryBomb::kScenePath),
         {120.0f, 140.0f},
         {{{1, 1}, true}, {{-1, 0}, true}, {{2, 0}, false}}},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.scene + " at " + std::to_string(c.cellSize.x));
        // The queued children are gone only after the step, so without it the last case's zombies
        // could be reached again.
        characterNode->ForEachChild([](engine::Node* child) { child->QueueFree(); });
        Step();
        reached.clear();
        std::vector<std::string> expected;
        for (const auto& [offset, in] : c.zombies) {
            if (in)
                expected.push_back(Name(offset));
        }
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Reached(c), expected);
    }
}

TEST_F(PlantOneUseReachTest, TheSquareFollowsACellSizeChangedAfterPlanting) {
    BattlePlantKind* plant = Probed(std::string(CherryBomb::kScenePath), {4, 2});
    Step();
    ASSERT_NE(plant->cheakCollisionShape, nullptr);
    // The square is 2.5 cells wide each way: 2.5 × 80 = 200 and 2.5 × 95 = 237.5. It ends 1.25
    // cells from the bomb's centre, past the middle of the next cell but short of the one after.
    // It is refitted each frame, hence 250 once cells measure 100.
    EXPECT_EQ(plant->cheakCollisionShape->GetSize(), (engine::Vector2{200.0f, 237.5f}));
    plantControl->gridSize = {100.0f, 100.0f};
    Step();
    EXPECT_EQ(plant->cheakCollisionShape->GetSize(), (engine::Vector2{250.0f, 250.0f}));
}

}  // namespace
