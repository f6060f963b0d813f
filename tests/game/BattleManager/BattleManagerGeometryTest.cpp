/*
 * Checks how BattleManager converts between pixels and lawn cells, and which cell object it hands
 * out for an index. The fixture registers a running battle; the constructor gives its lawn a known
 * size and two raised cells, and the tests compare hand-computed numbers. The manager reads the
 * lawn's fields at each call, so a test can change them midway. The last tests cover indices
 * outside the storage and the case of no current battle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/BattleManager/BattleFixture.h"

namespace {

// Lawn of the tests: 9 x 5 cells of 80 x 95 px from (256, 80); cells (1, 2) and (2, 0) raised
// by 20 px.
class BattleManagerGeometryTest : public BattleFixture {
protected:
    // gridNum bounds the lawn, not the storage: grid itself has indices up to 19 in both
    // directions, which the cell tests below use.
    BattleManagerGeometryTest() {
        plantControl->gridNum = {9, 5};
        plantControl->grid[1][2].z = 20.0f;
        plantControl->grid[2][0].z = 20.0f;
    }
};

// A border belongs to the column on its left: 336 = 256 + 80 is still 0, and 976 = 256 + 9 * 80 is
// still 8. Past the lawn the answer is -1, unless outSide is set; then it is the plain fraction,
// as in (1100 - 256) / 80 = 10.55.
TEST_F(BattleManagerGeometryTest, GridXFindsTheColumnOrTheFraction) {
    struct Case {
        float x;
        bool outSide;
        float expected;
    };
    const std::vector<Case> cases = {
        {256.0f, false, 0.0f},   {300.0f, false, 0.0f},         {336.0f, false, 0.0f},
        {336.5f, false, 1.0f},   {976.0f, false, 8.0f},         {976.5f, false, -1.0f},
        {255.0f, false, -1.0f},  {255.0f, true, -1.0f / 80.0f}, {416.0f, true, 2.0f},
        {1100.0f, true, 10.55f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Battle().GetGridX(c.x, c.outSide), c.expected)
            << "x " << c.x << " outSide " << c.outSide;
}

// Boxes include their borders and the first match wins. Row 1 spans y 175..270, and raised cell
// (1, 2) spans 250..345 instead of 270..365. So 252 lies in both and goes to row 1, while 350 lies
// below the raised box and above row 3 at 365, in no cell.
TEST_F(BattleManagerGeometryTest, GridPosFindsTheFirstBoxHoldingThePoint) {
    struct Case {
        engine::Vector2 point;
        engine::Vector2i expected;
        const char* what;
    };
    const std::vector<Case> cases = {
        {{256, 80}, {0, 0}, "top-left corner"},
        {{496, 100}, {2, 0}, "border of columns 2 and 3 goes to 2"},
        {{496.5f, 175}, {3, 0}, "border of rows 0 and 1 goes to 0"},
        {{976, 555}, {8, 4}, "bottom-right corner"},
        {{977, 300}, {-1, -1}, "right of the lawn"},
        {{300, 79}, {-1, -1}, "above the lawn"},
        {{350, 252}, {1, 1}, "the row above a raised cell comes first"},
        {{350, 340}, {1, 2}, "the raised cell's box starts 20 px higher"},
        {{350, 350}, {-1, -1}, "under a raised cell there is a gap"},
        {{430, 350}, {2, 2}, "the same height in a flat column"},
        {{430, 65}, {2, 0}, "a raised cell of the top row reaches above the lawn"},
        {{430, 160}, {-1, -1}, "and leaves a gap above the row below"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Battle().GetGridPos(c.point), c.expected) << c.what;
}

TEST_F(BattleManagerGeometryTest, CellPosAndLineHeightUseTheGroundOffset) {
    // Half a cell across and 70 px down: 256 + 2 * 80 + 40 = 456 and 80 + 95 + 70 = 245.
    // Fractional indices are floored first, so (2.7, 1.2) gives the same point.
    EXPECT_EQ(Battle().GetCellPos(engine::Vector2i{2, 1}), (engine::Vector2{456, 245}));
    EXPECT_EQ(Battle().GetCellPos(engine::Vector2{2.7f, 1.2f}), (engine::Vector2{456, 245}));
    EXPECT_EQ(Battle().GetCellPos(engine::Vector2i{1, 2}), (engine::Vector2{376, 340}));
    // The flag brings in the cell's z: 80 + 2 * 95 + 70 = 340 without it, and 20 more with it.
    EXPECT_EQ(Battle().GetCellPos(engine::Vector2i{1, 2}, true), (engine::Vector2{376, 360}));
    EXPECT_FLOAT_EQ(Battle().GetLineHeight(0), 150.0f);
    EXPECT_FLOAT_EQ(Battle().GetLineHeight(4), 530.0f);
    EXPECT_EQ(Battle().GetLineHeight(3), Battle().GetCellPos(engine::Vector2i{5, 3}).y);
}

TEST_F(BattleManagerGeometryTest, AccessorsReadTheRunningLawn) {
    EXPECT_EQ(Battle().GetPlantControl(), plantControl);
    EXPECT_EQ(Battle().GetSunControl(), sunControl);
    EXPECT_EQ(Battle().GetBattleBeginPos(), (engine::Vector2{256, 80}));
    EXPECT_EQ(Battle().GetBattleGridSize(), (engine::Vector2{80, 95}));
    EXPECT_EQ(Battle().GetBattleGridNum(), (engine::Vector2i{9, 5}));
    // Nothing is cached: the moved lawn gives (100 + 40, 50 + 70) at once.
    plantControl->beginPos = {100, 50};
    EXPECT_EQ(Battle().GetCellPos(engine::Vector2i{0, 0}), (engine::Vector2{140, 120}));
}

// Indices are floored, then -1 wraps to 19, so -0.5 also lands on 19. Anything else outside 0..19,
// such as -2 or 20, yields one shared spare cell. Addresses are compared, since equal contents
// wouldn't prove it is the same cell.
TEST_F(BattleManagerGeometryTest, GridCellFloorsAndSendsMinusOneToTheLastIndex) {
    PlantGridCell& spare = Battle().GetGridCell(engine::Vector2i{25, 0});
    struct Case {
        engine::Vector2 pos;
        const PlantGridCell* expected;
    };
    const std::vector<Case> cases = {
        {{2.9f, 1.1f}, &plantControl->grid[2][1]},
        {{0.0f, 0.0f}, &plantControl->grid[0][0]},
        {{-1.0f, 3.0f}, &plantControl->grid[19][3]},
        {{4.0f, -1.0f}, &plantControl->grid[4][19]},
        {{-0.5f, 2.0f}, &plantControl->grid[19][2]},
        {{19.0f, 19.0f}, &plantControl->grid[19][19]},
        {{20.0f, 0.0f}, &spare},
        {{-2.0f, 0.0f}, &spare},
        {{0.0f, 20.5f}, &spare},
    };
    for (const Case& c : cases)
        EXPECT_EQ(&Battle().GetGridCell(c.pos), c.expected) << c.pos.x << ", " << c.pos.y;
}

// The spare cell is reset on each request, so values written through an earlier reference don't
// leak into a later caller's answer.
TEST_F(BattleManagerGeometryTest, TheSpareCellIsNeutralOnEveryCall) {
    auto* plant = Add<TestPlant>({300, 200});
    PlantGridCell& first = Battle().GetGridCell(engine::Vector2i{30, 30});
    first.z = 40.0f;
    first.canMove = false;
    first.character = plant;
    const PlantGridCell& again = Battle().GetGridCell(engine::Vector2i{-5, 0});
    EXPECT_EQ(again.z, 0.0f);
    EXPECT_TRUE(again.canMove);
    EXPECT_TRUE(again.CheckEmpty());
}

TEST_F(BattleManagerGeometryTest, WithoutABattleTheDefaultLawnAnswers) {
    Battle().currentBattleControl = nullptr;
    EXPECT_EQ(Battle().GetBattleGridNum(), PlantControl::kDefaultGridNum);
    EXPECT_FLOAT_EQ(Battle().GetGridX(257.0f), 0.0f);
    EXPECT_EQ(Battle().GetGridPos({300, 100}), (engine::Vector2i{0, 0}));
    EXPECT_FLOAT_EQ(Battle().GetLineHeight(1), 245.0f);
    PlantGridCell& cell = Battle().GetGridCell(engine::Vector2i{1, 1});
    cell.z = 9.0f;
    EXPECT_EQ(Battle().GetGridCell(engine::Vector2i{1, 1}).z, 0.0f);
}

}  // namespace
