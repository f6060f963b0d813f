/*
 * Drives a PlantGridCell through the states its slots can take: unset, held by a live node, and
 * still assigned to a node that has been freed. Tests write the slots directly with nodes made by
 * the fixture's helpers, then compare the answers of the cell's readers. Freeing goes through the
 * tree, so a slot is not cleared by the test itself; the readers have to find out that the node
 * behind it is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/BattleManager/BattleFixture.h"

namespace {

// Cell slots hold weak links; the tests free their occupants to see every reader cope.
class PlantGridCellTest : public BattleFixture {
protected:
    TestPlant* Plant(const char* name) { return Add<TestPlant>({300, 200}, name); }
    engine::Node2D* Tombstone() { return control->CreateChild<engine::Node2D>("Tombstone"); }
    // QueueFree defers the deletion, so the step has to follow for the tree to carry it out.
    // Without it the node would still be alive when the next expectation reads the cell.
    void Free(engine::Node* node) {
        node->QueueFree();
        Step();
    }
};

TEST_F(PlantGridCellTest, ANewCellIsEmptyFlatAndMovable) {
    const PlantGridCell cell;
    EXPECT_EQ(cell.z, 0.0f);
    EXPECT_TRUE(cell.canMove);
    EXPECT_TRUE(cell.CheckEmpty());
    // The canMove flag is a permission, while CanMove() also wants something live to move, so an
    // untouched cell has the flag set and still answers false.
    EXPECT_FALSE(cell.CanMove());
    EXPECT_EQ(cell.GetTombstone(), nullptr);
    EXPECT_EQ(cell.GetEatFirst(), nullptr);
    EXPECT_EQ(cell.characterCarryDefaultPacket, nullptr);
}

TEST_F(PlantGridCellTest, EatersBiteTheSurroundThenTheMainThenTheCarrier) {
    PlantGridCell cell;
    TestPlant* carrier = Plant("carrier");
    TestPlant* main = Plant("main");
    TestPlant* surround = Plant("surround");
    cell.characterCarry = carrier;
    cell.character = main;
    cell.characterSurround = surround;

    // All three slots are filled at once, so each Free below uncovers the next one in the biting
    // order: surround, then main, then carrier.
    EXPECT_EQ(cell.GetEatFirst(), surround);
    Free(surround);
    EXPECT_EQ(cell.GetEatFirst(), main);
    Free(main);
    EXPECT_EQ(cell.GetEatFirst(), carrier);
    // A carrier on its own still occupies the cell, so the cell turns empty after the last of the
    // three is gone.
    EXPECT_FALSE(cell.CheckEmpty());
    Free(carrier);
    EXPECT_EQ(cell.GetEatFirst(), nullptr);
    EXPECT_TRUE(cell.CheckEmpty());
}

TEST_F(PlantGridCellTest, OnlyLiveOccupantsAndTombstonesMakeACellTaken) {
    struct Case {
        const char* what;
        // Run inside the loop on that row's cell, so a row's occupants do not exist before its
        // turn.
        std::function<void(PlantGridCell&)> fill;
        bool empty;
        bool canMovePick;
    };
    // The two expected values are not opposites: a tombstone makes the cell taken (empty false)
    // yet leaves nothing to move, and a plant standing beside one may not be moved either.
    const std::vector<Case> cases = {
        {"main plant", [&](PlantGridCell& c) { c.character = Plant("p"); }, false, true},
        {"carrier only", [&](PlantGridCell& c) { c.characterCarry = Plant("p"); }, false, true},
        {"surround only", [&](PlantGridCell& c) { c.characterSurround = Plant("p"); }, false, true},
        {"plant on a fixed cell",
         [&](PlantGridCell& c) {
             c.character = Plant("p");
             c.canMove = false;
         },
         false, false},
        {"tombstone", [&](PlantGridCell& c) { c.tombstone = Tombstone(); }, false, false},
        {"plant and tombstone",
         [&](PlantGridCell& c) {
             c.character = Plant("p");
             c.tombstone = Tombstone();
         },
         false, false},
        {"freed plant",
         [&](PlantGridCell& c) {
             TestPlant* plant = Plant("p");
             // The slot stays assigned while its plant is freed, so the row tests a dead link and
             // not a null one.
             c.character = plant;
             Free(plant);
         },
         true, false},
        {"freed tombstone",
         [&](PlantGridCell& c) {
             engine::Node2D* tombstone = Tombstone();
             c.tombstone = tombstone;
             Free(tombstone);
         },
         true, false},
    };
    for (const Case& c : cases) {
        // A new cell for each row keeps slots and the canMove flag from leaking into the next; the
        // fixed-cell row, for example, sets canMove to false.
        PlantGridCell cell;
        c.fill(cell);
        EXPECT_EQ(cell.CheckEmpty(), c.empty) << c.what;
        EXPECT_EQ(cell.CanMove(), c.canMovePick) << c.what;
    }
}

TEST_F(PlantGridCellTest, GetTombstoneTreatsAFreedTombstoneAsNone) {
    PlantGridCell cell;
    engine::Node2D* tombstone = Tombstone();
    cell.tombstone = tombstone;
    EXPECT_EQ(cell.GetTombstone(), tombstone);
    Free(tombstone);
    EXPECT_EQ(cell.GetTombstone(), nullptr);
}

}  // namespace
