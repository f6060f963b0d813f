/*
 * Tests which lawn cell the pointer hits, where the preview of a chosen packet appears, and when a
 * click may plant. A test typically chooses a packet, moves or clicks the pointer, then reads the
 * pictures, the packet and the list of created characters. Preview and click follow the same
 * rules, so a hidden ghost goes with a click that plants nothing. Tests that need special ground
 * call Init before they choose or plant; others use the fixture's lawn.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Button.h"
#include "tests/game/PlantControl/LawnFixture.h"

namespace lawntest {
namespace {

using engine::Vector2;
using engine::Vector2i;

class PlantControlHoverTest : public LawnFixture {};

// Column 2 spans x 416 .. 496; row 1 y 175 .. 270; the raised cell (2, 2) y 250 .. 345 and
// row 3 y 365 .. 460.
TEST_F(PlantControlHoverTest, HoverTakesTheLastBoxAndGetGridPosTheFirst) {
    // Raising by 20 moves the box of (2, 2) from y 270 .. 365 up to 250 .. 345, so it overlaps the
    // bottom of row 1 and leaves 345 .. 365 empty.
    plantControl->Init(Lawn({Ground({2, 2, 2, 2}, 20.0f)}));
    struct Case {
        Vector2 pointer;
        Vector2i hover;
        Vector2i first;
    };
    // Box borders count as inside, so a pointer on a shared border lies in several cells. At (336,
    // 175) those are (0, 0), (1, 0), (0, 1) and (1, 1): the hover lookup reports the last,
    // GetGridPos the first.
    const std::vector<Case> cases = {
        {{456, 260}, {2, 2}, {2, 1}},  // raised cell reaching into the row above
        {{456, 250}, {2, 2}, {2, 1}},  // its top border
        {{456, 249}, {2, 1}, {2, 1}},
        {{456, 300}, {2, 2}, {2, 2}},
        {{456, 340}, {2, 2}, {2, 2}},
        {{456, 355}, {-1, -1}, {-1, -1}},  // the strip the raised cell left behind
        {{416, 200}, {2, 1}, {1, 1}},      // border of columns 1 and 2
        {{336, 175}, {1, 1}, {0, 0}},      // corner of four cells
        {{976, 555}, {8, 4}, {8, 4}},      // the lawn's bottom-right corner
        {{255, 100}, {-1, -1}, {-1, -1}},
        {{977, 300}, {-1, -1}, {-1, -1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(plantControl->GetHoverGridPos(c.pointer), c.hover)
            << c.pointer.x << ", " << c.pointer.y;
        EXPECT_EQ(Battle().GetGridPos(c.pointer), c.first) << c.pointer.x << ", " << c.pointer.y;
    }
}

TEST_F(PlantControlHoverTest, GhostStandsOnTheRaisedGroundPointMovedByThePictureOffset) {
    plantControl->Init(Lawn({Ground({2, 2, 2, 2}, 20.0f)}));
    auto packet = Packet(kPlant);
    packet->characterTextureOffset = {5.0f, -10.0f};
    packet->characterFlip = true;
    Choose(packet);
    PointerAt({456, 260});

    // For column 2 and row 2, x is 256 + 160 + 40 + 5 = 461 and y is 80 - 20 - 10 + 190 + 40 =
    // 280.
    ASSERT_TRUE(plantControl->packetShow->IsVisible());
    // beginPos - (0, z) + offset + (c w + w / 2, r h + 70 - 30)
    EXPECT_EQ(plantControl->packetShow->GetGlobalPosition(), (Vector2{461.0f, 280.0f}));
    // This picture follows the pointer itself and ignores both ground height and picture offset.
    EXPECT_EQ(plantControl->packetSprite->GetGlobalPosition(), (Vector2{456.0f, 260.0f}));
    for (const engine::Sprite2D* picture : {plantControl->packetSprite, plantControl->packetShow}) {
        ASSERT_NE(picture->GetTexture(), nullptr);
        EXPECT_TRUE(picture->IsFlippedH());
    }
    EXPECT_FALSE(plantControl->packetCarryShow->IsVisible());

    // Off the lawn there is no cell to preview, so the ghost goes while the picture at the pointer
    // stays.
    PointerAt({100, 100});
    EXPECT_FALSE(plantControl->packetShow->IsVisible());
    EXPECT_TRUE(plantControl->packetSprite->IsVisible());
}

TEST_F(PlantControlHoverTest, CarrierGhostShowsOnlyForAPacketThatNeedsTheCarrier) {
    auto carrier = Packet(kCarrier, "carrier");
    carrier->characterTexture = kCarrierPicture;
    carrier->characterTextureOffset = {0.0f, 12.0f};
    carrier->characterFlip = true;
    plantControl->Init(Lawn({Ground({4, 0, 4, 4}, 0.0f, true, carrier)}));
    // Both runs use the same ground, so the packet's own flag decides whether the carrier ghost
    // appears.
    for (const bool needsCarrier : {false, true}) {
        auto packet = Packet(kPlant);
        packet->carrayPlant = needsCarrier;
        Choose(packet);
        PointerAt(CellCentre({4, 1}));

        EXPECT_TRUE(plantControl->packetShow->IsVisible());
        EXPECT_EQ(plantControl->packetCarryShow->IsVisible(), needsCarrier);
        if (needsCarrier) {
            // The ground point of (4, 1) is (616, 215); the carrier's own offset of 12 lowers the
            // ghost to 227.
            EXPECT_EQ(plantControl->packetCarryShow->GetGlobalPosition(),
                      (Vector2{616.0f, 227.0f}));
            EXPECT_FALSE(plantControl->packetCarryShow->IsFlippedH());
            EXPECT_NE(plantControl->packetCarryShow->GetTexture(), nullptr);
        }
        seedBank->PacketRelease();
        EXPECT_EQ(plantControl->packetCarryShow->GetTexture(), nullptr);
    }
}

// "PlantNum" caps the plants that count. One counted plant stands on the lawn: on the hovered
// cell when that cell can be covered, else on another cell.
TEST_F(PlantControlHoverTest, PlantNumStopsOnlyCountedPlantsThatReplaceNothing) {
    struct Case {
        bool atCap;
        bool recordNum;
        bool coverable;
        bool allPlace;
    };
    std::vector<Case> cases;
    // The low four bits drive one field each, which gives all 16 combinations. Only bits == 3 is
    // refused: at the cap, counted, neither coverable nor plantable anywhere.
    for (int bits = 0; bits < 16; ++bits)
        cases.push_back({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
    const Vector2i target{3, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "at cap " << c.atCap << ", counted " << c.recordNum << ", coverable "
                     << c.coverable << ", anywhere " << c.allPlace);
        plantControl->Init(Lawn());
        // A NodeRef rather than a raw pointer, because the click may replace and free this plant;
        // the ref then reads as null.
        const engine::NodeRef<BattleCharacter> standing =
            plantControl->Plant(c.coverable ? target : Vector2i{0, 0}, Packet(kCarrier));
        Battle().BattleInit();
        // With one counted plant standing, a limit of 1 is already reached and a limit of 2 leaves
        // room for one more.
        LimitSet(c.atCap ? 1 : 2);
        auto packet = Packet(kPlant);
        packet->characterRecordNum = c.recordNum;
        packet->allPlacePlant = c.allPlace;
        if (c.coverable)
            packet->packetCoverCheck = std::make_shared<NameCoverCheck>("Carrier");
        created.clear();
        BattlePacket* chosen = Choose(packet);

        PointerAt(CellCentre(target));
        const bool allowed = !(c.atCap && c.recordNum && !c.coverable && !c.allPlace);
        EXPECT_EQ(plantControl->packetShow->IsVisible(), allowed);
        ClickAt(CellCentre(target));
        EXPECT_EQ(created.size(), allowed ? 1u : 0u);
        EXPECT_EQ(chosen->used, allowed);
        EXPECT_EQ(plantControl->choosePacket, nullptr) << "the press releases the packet anyway";
        EXPECT_EQ(standing == nullptr, c.coverable) << "a covered plant is replaced";
        if (standing)
            standing->Destroy();
        for (BattleCharacter* character : created)
            character->Destroy();
        Step();
    }
}

TEST_F(PlantControlHoverTest, WithoutAPlantNumLimitCountedPlantsAreNotStopped) {
    for (int i = 0; i < 3; ++i)
        plantControl->Plant({i, 0}, Packet(kPlant));
    Choose(Packet(kPlant));
    ClickAt(CellCentre({5, 3}));
    EXPECT_NE(PlantGridCell::Live(Cell({5, 3}).character), nullptr);
}

TEST_F(PlantControlHoverTest, AnEmptyCellIsTestedOnItsRememberedGround) {
    plantControl->Init(Lawn({Ground({1, 1, 1, 1}, 20.0f)}));
    // The live cell lost its height; the ghost still uses the remembered ground.
    Cell({1, 1}).z = 0.0f;
    Choose(Packet(kPlant));
    PointerAt(CellCentre({1, 1}));
    ASSERT_TRUE(plantControl->packetShow->IsVisible());
    // Row 1 starts at 80 + 95, the ground point lies 40 below that, and the remembered height
    // takes off 20, giving 195. The live height of 0 would give 215.
    EXPECT_EQ(plantControl->packetShow->GetGlobalPosition().y, 80.0f + 95.0f + 40.0f - 20.0f);
}

TEST_F(PlantControlHoverTest, ATombstoneOccupiesItsCell) {
    plantControl->CreateTombstone({3, 1});
    ASSERT_NE(Cell({3, 1}).GetTombstone(), nullptr);
    EXPECT_FALSE(Cell({3, 1}).CheckEmpty());
    Choose(Packet(kPlant));
    PointerAt(CellCentre({3, 1}));
    EXPECT_FALSE(plantControl->packetShow->IsVisible());
    ClickAt(CellCentre({3, 1}));
    EXPECT_TRUE(created.empty());

    Cell({3, 1}).GetTombstone()->QueueFree();
    Step();
    // The refused click has already released the first packet, so another has to be chosen.
    Choose(Packet(kPlant));
    ClickAt(CellCentre({3, 1}));
    EXPECT_EQ(created.size(), 1u) << "a freed tombstone reads as none";
}

TEST_F(PlantControlHoverTest, AClickTakenByAControlNeverPlants) {
    auto* button = control->CreateChild<engine::Button>("Over the lawn");
    button->SetRect({CellCentre({4, 2}) - Vector2{10, 10}, {20, 20}});
    BattlePacket* chosen = Choose(Packet(kPlant));

    ClickAt(CellCentre({4, 2}));
    EXPECT_TRUE(created.empty());
    EXPECT_FALSE(chosen->used);

    // 20 below the centre is past the button, which ends at 10, but still in the cell. No packet
    // is chosen again, so this also shows that the swallowed click left the first one chosen.
    ClickAt(CellCentre({4, 2}) + Vector2{0, 20});
    EXPECT_EQ(created.size(), 1u);
}

}  // namespace
}  // namespace lawntest
