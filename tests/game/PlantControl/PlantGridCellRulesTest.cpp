/*
 * Exercises PlantGridCell on its own: the cells are local objects filled by hand, and no click or
 * lawn update is involved. The occupants are real nodes owned by the fixture's tree, and a cell
 * merely refers to them. A destroyed occupant counts as none straight away, before a Step frees
 * it, so several tests check right after Destroy. A cover mark opens a main or carrier slot to a
 * new plant, but not a surround slot.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/Character/Tombstone/Tombstone.h"
#include "tests/game/PlantControl/LawnFixture.h"

namespace lawntest {
namespace {

using engine::Vector2;
using engine::Vector2i;

// The cell's own tests for planting, covering, moving and eating.
class PlantGridCellRulesTest : public LawnFixture {
protected:
    BattlePlant* Occupant(const char* name, bool covered = false) {
        // The plant is put in no cell here, so its gridPos stays (-1, -1) until a cell sets it.
        auto* plant = Add<TestPlant>({300, 200}, name);
        plant->CoverSet(covered);
        return plant;
    }
    // A zero carryType with both flags off stands for a packet that goes to the main slot.
    BattlePacket* PacketFor(int carryType, bool surround, bool anywhere) {
        auto config = Packet(kPlant);
        config->carryType = carryType;
        config->surroundPlant = surround;
        config->allPlacePlant = anywhere;
        return BankPacket(config);
    }
};

TEST_F(PlantGridCellRulesTest, APacketGoesWhereItsSlotIsFreeOrCovered) {
    constexpr int kPot = static_cast<int>(PlantGridCell::CARRY::POT);
    struct Case {
        const char* what;
        std::function<void(PlantGridCell&)> fill;
        bool main;
        bool surround;
        bool carrier;
        bool anywhere;
    };
    // A carrier needs more than its own slot: an uncovered main plant refuses it too, while a
    // surround plant does not. A tombstone stops every packet except the one that plants anywhere.
    const std::vector<Case> cases = {
        {"empty", [](PlantGridCell&) {}, true, true, true, true},
        {"plant", [&](PlantGridCell& c) { c.character = Occupant("p"); }, false, true, false, true},
        {"covered plant", [&](PlantGridCell& c) { c.character = Occupant("p", true); }, true, true,
         true, true},
        {"surround", [&](PlantGridCell& c) { c.characterSurround = Occupant("s"); }, true, false,
         true, true},
        {"covered surround", [&](PlantGridCell& c) { c.characterSurround = Occupant("s", true); },
         true, false, true, true},
        {"carrier", [&](PlantGridCell& c) { c.characterCarry = Occupant("c"); }, true, true, false,
         true},
        {"covered carrier", [&](PlantGridCell& c) { c.characterCarry = Occupant("c", true); }, true,
         true, true, true},
        {"tombstone",
         [&](PlantGridCell& c) { c.tombstone = tombstoneNode->CreateChild<Tombstone>(); }, false,
         false, false, true},
        {"destroyed plant",
         [&](PlantGridCell& c) {
             BattlePlant* plant = Occupant("p");
             c.character = plant;
             // Destroyed but still in the slot, with no Step in between, so the cell itself has to
             // treat it as gone.
             plant->Destroy();
         },
         true, true, true, true},
    };
    BattlePacket* main = PacketFor(0, false, false);
    BattlePacket* surround = PacketFor(0, true, false);
    BattlePacket* carrier = PacketFor(kPot, false, false);
    BattlePacket* anywhere = PacketFor(0, false, true);
    for (const Case& c : cases) {
        // A new cell per case, so that occupants do not carry over.
        PlantGridCell cell;
        c.fill(cell);
        EXPECT_EQ(cell.CanPacketPlant(main), c.main) << c.what;
        EXPECT_EQ(cell.CanPacketPlant(surround), c.surround) << c.what;
        EXPECT_EQ(cell.CanPacketPlant(carrier), c.carrier) << c.what;
        EXPECT_EQ(cell.CanPacketPlant(anywhere), c.anywhere) << c.what;
    }
    EXPECT_FALSE(PlantGridCell{}.CanPacketPlant(nullptr));
}

TEST_F(PlantGridCellRulesTest, OnlyACoveredMainOrCarrierMakesTheCellCoverable) {
    // One cell is filled step by step, so each check sees the earlier occupants too. The covered
    // carrier is enough even beside an uncovered main plant.
    PlantGridCell cell;
    EXPECT_FALSE(cell.CanCover());
    cell.characterSurround = Occupant("s", true);
    EXPECT_FALSE(cell.CanCover()) << "surround plants are never replaced";
    cell.character = Occupant("p");
    EXPECT_FALSE(cell.CanCover());
    cell.characterCarry = Occupant("c", true);
    EXPECT_TRUE(cell.CanCover());
    cell.characterCarry->Destroy();
    EXPECT_FALSE(cell.CanCover()) << "a destroyed occupant reads as none";
    cell.character->As<BattlePlant>()->CoverSet(true);
    EXPECT_TRUE(cell.CanCover());
}

TEST_F(PlantGridCellRulesTest, MoveCharacterHandsEveryLiveOccupantToTheTarget) {
    PlantGridCell from;
    PlantGridCell to;
    BattlePlant* main = Occupant("main");
    BattlePlant* carrier = Occupant("carrier");
    auto* grave = tombstoneNode->CreateChild<Tombstone>();
    from.character = main;
    from.characterCarry = carrier;
    from.tombstone = grave;
    // Stands in the target before the move. The source has no surround plant, so this slot and its
    // plant's gridPos must stay as they are.
    BattlePlant* waiting = Occupant("waiting");
    to.characterSurround = waiting;

    from.MoveCharacter(to, {4, 3});

    EXPECT_TRUE(from.CheckEmpty());
    EXPECT_EQ(from.character, nullptr);
    EXPECT_EQ(to.character, main);
    EXPECT_EQ(to.characterCarry, carrier);
    EXPECT_EQ(to.characterSurround, waiting) << "an empty slot of the source overwrites nothing";
    EXPECT_EQ(to.GetTombstone(), grave);
    EXPECT_EQ(main->gridPos, (Vector2i{4, 3}));
    EXPECT_EQ(carrier->gridPos, (Vector2i{4, 3}));
    EXPECT_EQ(grave->gridPos, (Vector2i{4, 3}));
    EXPECT_EQ(waiting->gridPos, (Vector2i{-1, -1}));
}

TEST_F(PlantGridCellRulesTest, MoveLerpGlidesTheOccupantsTowardTheRaisedPoint) {
    PlantGridCell cell;
    BattlePlant* main = Occupant("main");
    BattlePlant* surround = Occupant("surround");
    main->SetGlobalPosition({300, 200});
    surround->SetGlobalPosition({300, 201});
    cell.character = main;
    cell.characterSurround = surround;

    // Goes a quarter of the way: x 300 + 0.25 * 100 = 325, y 200 + 25 = 225, height 0 + 0.25 * 20
    // = 5. The surround plant aims at y 301, so its 201 becomes 226.
    cell.MoveLerp(20.0f, {400, 300}, 0.25f);

    EXPECT_EQ(main->GetGlobalPosition(), (Vector2{325, 225}));
    EXPECT_EQ(main->zCell, 5.0f);
    EXPECT_EQ(surround->GetGlobalPosition(), (Vector2{325, 226})) << "still a pixel lower";
    // Each call leaves 0.75 of the remaining distance, which is next to nothing after 200 calls.
    // With y near 300 and the height near 20, the difference settles at 280.
    for (int i = 0; i < 200; ++i)
        cell.MoveLerp(20.0f, {400, 300}, 0.25f);
    EXPECT_NEAR(main->GetGlobalPosition().y - main->zCell, 280.0f, 0.01f);
}

TEST_F(PlantGridCellRulesTest, EatersBiteTheSurroundFirstAndSkipDestroyedOccupants) {
    PlantGridCell cell;
    BattlePlant* main = Occupant("main");
    BattlePlant* surround = Occupant("surround");
    cell.character = main;
    cell.characterSurround = surround;
    EXPECT_EQ(cell.GetEatFirst(), surround);
    // The slot still refers to the destroyed plant, so GetEatFirst has to look past it to the main
    // one.
    surround->Destroy();
    EXPECT_EQ(cell.GetEatFirst(), main);
}

TEST_F(PlantGridCellRulesTest, CanMoveNeedsAMovableOccupiedCellWithoutTombstone) {
    PlantGridCell cell;
    cell.character = Occupant("p");
    EXPECT_TRUE(cell.CanMove());
    cell.tombstone = tombstoneNode->CreateChild<Tombstone>();
    EXPECT_FALSE(cell.CanMove());
    static_cast<Tombstone*>(cell.GetTombstone())->Destroy();
    EXPECT_TRUE(cell.CanMove()) << "a destroyed tombstone reads as none at once";
    // The tombstone no longer counts and the plant is still there, so the flag alone now refuses
    // the move.
    cell.canMove = false;
    EXPECT_FALSE(cell.CanMove());
}

}  // namespace
}  // namespace lawntest
