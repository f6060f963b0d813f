/*
 * Checks how `plantControl` fills its two cell stores, `grid` and `gridRemember`, from a
 * background's ground sets, and what this does to plants, zombies and tombstones. Init() is tested
 * as a full reset, BackgroundSet() as a change of ground under a lawn in use. The default lawn of
 * 9 by 5 cells lies inside a larger store, so several tests also look at cells beyond the lawn.
 * The last test loads the shipped background files instead of building configs in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/ResourceLoader.h"
#include "game/Character/Tombstone/Tombstone.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "tests/game/PlantControl/LawnFixture.h"

namespace lawntest {
namespace {

using engine::Vector2;
using engine::Vector2i;

class PlantControlGroundTest : public LawnFixture {};

TEST_F(PlantControlGroundTest, InitGivesBothStoresFreshCellsEverywhere) {
    // Opposite corners of the store are changed first, the second one off the 9 by 5 lawn, so a
    // reset limited to the lawn's own cells would fail.
    plantControl->Plant({0, 0}, Packet(kPlant));
    Cell({19, 19}).z = 5.0f;
    plantControl->Init(Lawn());
    for (int column = 0; column < PlantControl::kGridMax; ++column) {
        for (int row = 0; row < PlantControl::kGridMax; ++row) {
            const PlantGridCell& live = plantControl->grid[column][row];
            const PlantGridCell& remembered = plantControl->gridRemember[column][row];
            ASSERT_TRUE(live.CheckEmpty() && remembered.CheckEmpty());
            ASSERT_EQ(live.z + remembered.z, 0.0f);
            ASSERT_TRUE(live.canMove && remembered.canMove);
        }
    }
    EXPECT_EQ(plantControl->gridNum, (Vector2i{9, 5}));
}

TEST_F(PlantControlGroundTest, TheLaterOfTwoOverlappingGroundSetsIsTheCellsGround) {
    auto carrier = Packet(kCarrier);
    // The sets overlap in columns 2 to 3 and rows 1 to 2. There the second set replaces the cell's
    // ground as a whole: {3, 2} also loses the first set's carrier, although the second set names
    // none.
    plantControl->Init(
        Lawn({Ground({0, 0, 3, 2}, 20.0f, true, carrier), Ground({2, 1, 4, 4}, 40.0f, false)}));
    struct Case {
        Vector2i cell;
        float z;
        bool canMove;
        bool carrier;
    };
    const std::vector<Case> cases = {
        {{0, 0}, 20.0f, true, true},   {{3, 2}, 40.0f, false, false}, {{1, 2}, 20.0f, true, true},
        {{2, 1}, 40.0f, false, false}, {{4, 4}, 40.0f, false, false}, {{5, 0}, 0.0f, true, false},
        {{3, 0}, 20.0f, true, true},
    };
    for (const Case& c : cases) {
        for (const PlantGridCell* cell : {&Cell(c.cell), &plantControl->GetGridRemember(c.cell)}) {
            EXPECT_EQ(cell->z, c.z) << c.cell.x << ", " << c.cell.y;
            EXPECT_EQ(cell->canMove, c.canMove) << c.cell.x << ", " << c.cell.y;
            EXPECT_EQ(cell->characterCarryDefaultPacket == carrier, c.carrier)
                << c.cell.x << ", " << c.cell.y;
        }
    }
}

TEST_F(PlantControlGroundTest, ApplyingTheBackgroundAgainMovesOccupantsToTheFreshCells) {
    auto background = Lawn({Ground({1, 0, 2, 4}, 0.0f)});
    plantControl->Init(background);
    BattleCharacter* plant = plantControl->Plant({1, 3}, Packet(kPlant));
    plantControl->CreateTombstone({2, 3});
    engine::Node2D* tombstone = Cell({2, 3}).GetTombstone();

    // The same config object is changed and applied again. No step runs before the checks, so the
    // new height has to reach the plant inside BackgroundSet().
    background->groundSet[0]->cell->z = 15.0f;
    plantControl->BackgroundSet(background);

    EXPECT_EQ(Cell({1, 3}).character, plant);
    EXPECT_EQ(plant->gridPos, (Vector2i{1, 3}));
    EXPECT_EQ(plant->zCell, 15.0f) << "the occupant stands on the new ground at once";
    EXPECT_EQ(Cell({2, 3}).GetTombstone(), tombstone);
    EXPECT_EQ(plantControl->GetGridRemember({1, 3}).character, nullptr);
}

TEST_F(PlantControlGroundTest, ZombiesGlideToTheirLanesWhenTheBackgroundIsSet) {
    auto* walking = Add<TestZombie>({800, 300});
    walking->gridPos = {0, 1};
    auto* offField = Add<TestZombie>({1100, 300});
    offField->gridPos = {0, 1};
    auto background = Lawn();
    background->beginPos = {256.0f, 100.0f};
    plantControl->BackgroundSet(background);
    // The lane's new y is 100 + 95 + 70 = 265, so the zombie has 35 to go. After 15 frames it
    // should be halfway, at 282.5, and 20 more frames are enough to arrive.
    Step(15);
    EXPECT_NEAR(walking->GetGlobalPosition().y, 300.0f + (100.0f + 95.0f + 70.0f - 300.0f) / 2,
                1.0f);
    Step(20);
    EXPECT_FLOAT_EQ(walking->GetGlobalPosition().y, 265.0f);
    EXPECT_EQ(offField->GetGlobalPosition().y, 300.0f) << "only zombies on the visible field";
}

TEST_F(PlantControlGroundTest, ATombstoneStandsOnAnEmptyLawnCellOnly) {
    plantControl->Plant({1, 1}, Packet(kPlant));
    // The positions step off the lawn to the left, top, both at once, right and bottom, and end
    // with the planted cell.
    for (const Vector2 gridPos : {Vector2{-1, 0}, Vector2{0, -1}, Vector2{-1, -1}, Vector2{9, 0},
                                  Vector2{0, 5}, Vector2{1, 1}}) {
        plantControl->CreateTombstone(gridPos);
        EXPECT_EQ(tombstoneNode->GetChildCount(), 0u) << gridPos.x << ", " << gridPos.y;
    }
    // Index -1 leads to the last column or row of the store, so {-1, -1} without a bounds check
    // would have put a tombstone here, off the lawn.
    EXPECT_EQ(Cell({19, 19}).GetTombstone(), nullptr);

    plantControl->CreateTombstone({8, 4});
    plantControl->CreateTombstone({8, 4});
    ASSERT_EQ(tombstoneNode->GetChildCount(), 1u) << "a tombstone occupies its cell";
    auto* tombstone = dynamic_cast<Tombstone*>(tombstoneNode->GetChild(0));
    ASSERT_NE(tombstone, nullptr);
    EXPECT_EQ(tombstone->gridPos, (Vector2i{8, 4}));
    EXPECT_EQ(tombstone->GetGlobalPosition(), Battle().GetCellPos(Vector2i{8, 4}));
    EXPECT_EQ(Cell({8, 4}).GetTombstone(), tombstone);
}

TEST_F(PlantControlGroundTest, IndexesOffTheStoreNeverReadOutOfRange) {
    EXPECT_EQ(&plantControl->GetGridCell({-1, -1}), &plantControl->grid[19][19]);
    EXPECT_EQ(&plantControl->GetGridRemember({-1, 3}), &plantControl->gridRemember[19][3]);
    for (const Vector2i pos : {Vector2i{20, 0}, Vector2i{-2, 0}, Vector2i{0, 20}, Vector2i{3, -7},
                               Vector2i{1000, 1000}}) {
        // While -1 reaches index 19 in both stores, these positions get a spare cell. It is handed
        // out blank on each call, so the 99 written here cannot be read back.
        PlantGridCell& spare = plantControl->GetGridCell(pos);
        spare.z = 99.0f;
        EXPECT_EQ(plantControl->GetGridCell(pos).z, 0.0f) << "a spare cell keeps nothing";
        EXPECT_EQ(plantControl->GetGridRemember(pos).z, 0.0f);
    }
    // Made in code, not loaded: ranges and sizes beyond the store are cut to it.
    auto background = Lawn({Ground({18, -3, 25, 40}, 20.0f)});
    background->gridNum = {30, 30};
    plantControl->Init(background);
    EXPECT_EQ(Cell({19, 0}).z, 20.0f);
    EXPECT_EQ(Cell({17, 0}).z, 0.0f);
    // The width of 30 is cut to 20 columns, so column 25 is off the lawn and gives {-1, -1}, while
    // column 19 is the last that can be hit.
    EXPECT_EQ(plantControl->GetHoverGridPos({256.0f + 80.0f * 25, 300.0f}), (Vector2i{-1, -1}));
    EXPECT_EQ(plantControl->GetHoverGridPos({256.0f + 80.0f * 19.5f, 80.0f + 95.0f * 19}),
              (Vector2i{19, 19}));
}

TEST_F(PlantControlGroundTest, ShippedBackgroundsLoadCleanWithTheirGround) {
    engine::ResourceLoader loader;
    // The loader has to know the game's resource types before Load() can build a BackgroundConfig
    // from a file.
    RegisterGameResources(loader.GetTypes());
    loader.SetDataRoot(LD_SOURCE_DIR "/data");
    for (const char* path : {"Preset/Background/Lawn.json", "Preset/Background/Terrace.json"}) {
        std::shared_ptr<BackgroundConfig> background = loader.Load<BackgroundConfig>(path);
        ASSERT_NE(background, nullptr) << loader.LastError();
        ConfigReporter reporter(path);
        background->Validate(reporter);
        EXPECT_THAT(reporter.Messages(), ::testing::IsEmpty());
        EXPECT_EQ(background->gridNum, (Vector2i{9, 5})) << path;
        EXPECT_TRUE(
            std::filesystem::is_regular_file(std::string(kDataRoot) + "/" + background->image))
            << background->image;
    }
    // The heights below come from Terrace.json itself, so a change to its ground sets means
    // changing these numbers too.
    plantControl->Init(loader.Load<BackgroundConfig>("Preset/Background/Terrace.json"));
    EXPECT_EQ(Cell({0, 0}).z, 20.0f);
    EXPECT_EQ(Cell({2, 2}).z, 40.0f);
    EXPECT_FALSE(Cell({2, 2}).canMove);
    EXPECT_EQ(Cell({3, 0}).z, 0.0f);
}

}  // namespace
}  // namespace lawntest
