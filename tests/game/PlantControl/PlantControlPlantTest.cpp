/*
 * Covers what planting changes, from the press down to the new character: the packet's state, the
 * cell slots, the node tree, the events, the sound and the log. Some tests go through Choose and
 * ClickAt, others call Plant or PacketUse directly on a cell. Order matters throughout: a carrier
 * is made before the plant that stands on it, a replaced plant goes without taking that carrier
 * along, and the packet is released after planting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/ObjectManager/ObjectManager.h"
#include "game/Particles/Dirt/Dirt/Dirt.h"
#include "tests/game/PlantControl/LawnFixture.h"

namespace lawntest {
namespace {

using engine::Vector2;
using engine::Vector2i;
using ::testing::ElementsAre;

// Notes what it was given when it became ready.
class ReadyProbe : public TestPlant {
public:
    ReadyProbe() : TestPlant("ReadyProbe") {}

    // The starting camp, height and scale differ from what the test expects, so a KindReady that
    // never ran cannot pass.
    CAMP readyCamp = CAMP::PLANT;
    float readyZCell = -1.0f;
    Vector2i readyGridPos;
    float readyScaleX = 0.0f;

protected:
    // Copies the values at this moment, which lets the test tell what was set before the character
    // became ready from what was set later.
    void KindReady() override {
        readyCamp = camp;
        readyZCell = zCell;
        readyGridPos = gridPos;
        readyScaleX = GetScale().x;
    }
};

class PlantControlPlantTest : public LawnFixture {
protected:
    std::shared_ptr<PacketConfig> CarrierPacket() {
        // The non-zero carryType set below sends the character to the characterCarry slot. The
        // second argument turns up as the first half of the "carrier:Carrier" event.
        auto carrier = Packet(kCarrier, "carrier");
        carrier->carryType = static_cast<int>(PlantGridCell::CARRY::POT);
        return carrier;
    }
    // Column 6 of the lawn plants the carrier under packets that need one.
    void CarrierColumn() {
        // The ground spans column 6, rows 0 to 4, at height 10, so characters planted there get a
        // zCell of 10.
        plantControl->Init(Lawn({Ground({6, 0, 6, 4}, 10.0f, true, CarrierPacket())}));
    }
};

TEST_F(PlantControlPlantTest, OnePressPlantsUsesAndReleasesThePacketInTheSameFrame) {
    auto config = Packet(kPlant);
    config->dieCold = true;
    BattlePacket* packet = Choose(config);
    bool plantedBeforeRelease = false;
    // Runs at the moment of release and looks at the packet and the cell then. A check after Step
    // could not tell whether planting came first.
    seedBank->packetRelease.Connect([&](BattlePacket* released) {
        plantedBeforeRelease = released == packet && packet->used &&
                               PlantGridCell::Live(Cell({2, 3}).character) != nullptr;
    });
    ASSERT_TRUE(plantControl->packetSprite->IsVisible());

    // The motion and the press are queued together and handled by one Step, so planting, use and
    // release have no later frame to slip into.
    tree.PushInputEvent(engine::InputEvent::Motion(CellCentre({2, 3})));
    tree.PushInputEvent(
        engine::InputEvent::Button(engine::MouseButton::Left, true, CellCentre({2, 3})));
    Step();

    ASSERT_EQ(created.size(), 1u);
    BattleCharacter* plant = created[0];
    EXPECT_EQ(Cell({2, 3}).character, plant);
    EXPECT_EQ(plant->GetParent(), characterNode);
    EXPECT_EQ(plant->GetGlobalPosition(), Battle().GetCellPos(Vector2i{2, 3}));
    EXPECT_EQ(plant->gridPos, (Vector2i{2, 3}));
    EXPECT_TRUE(packet->used);
    EXPECT_FALSE(packet->isChoose);
    EXPECT_EQ(packet->checkCharacter, plant) << "the packet is told which character it planted";
    EXPECT_TRUE(plantedBeforeRelease);
    EXPECT_EQ(seedBank->choosePacket, nullptr);
    EXPECT_EQ(plantControl->choosePacket, nullptr);
    EXPECT_FALSE(plantControl->packetSprite->IsVisible());
    EXPECT_EQ(plantControl->packetSprite->GetTexture(), nullptr);
    EXPECT_THAT(events, ElementsAre("plant:Plant"));
}

// The lawn must update before the seed bank: the other way round the press only releases.
TEST_F(PlantControlPlantTest, ThePressPlantsOnlyWhenTheLawnUpdatesBeforeTheBank) {
    for (const bool lawnFirst : {true, false}) {
        SCOPED_TRACE(lawnFirst ? "lawn first" : "bank first");
        // Moving the bank's node to the end lets the lawn, an earlier sibling, update first; index
        // 0 reverses that, and the packet is then gone before the lawn handles the press.
        control->MoveChild(bankRelease, lawnFirst ? control->GetChildCount() : 0);
        created.clear();
        // A different cell per run, so the plant from the first run cannot be what blocks the
        // second.
        const Vector2i cell{lawnFirst ? 1 : 2, 1};
        Choose(Packet(kPlant));
        ClickAt(CellCentre(cell));
        EXPECT_EQ(created.size(), lawnFirst ? 1u : 0u);
        EXPECT_EQ(plantControl->choosePacket, nullptr);
    }
}

TEST_F(PlantControlPlantTest, EachPacketKindGoesToItsSlot) {
    struct Case {
        const char* what;
        int carryType;
        bool surround;
        bool anywhere;
        // The slot the character must land in, or null when it must land in none.
        PlantGridCell::Slot PlantGridCell::*slot;
        // How far below the cell's position the character stands: 1 for a surround plant, 0
        // otherwise.
        float drop;
    };
    const std::vector<Case> cases = {
        {"main", 0, false, false, &PlantGridCell::character, 0.0f},
        {"surround", 0, true, false, &PlantGridCell::characterSurround, 1.0f},
        {"carrier", static_cast<int>(PlantGridCell::CARRY::WATER), false, false,
         &PlantGridCell::characterCarry, 0.0f},
        {"carrier, even marked surround", static_cast<int>(PlantGridCell::CARRY::POT), true, false,
         &PlantGridCell::characterCarry, 0.0f},
        {"anywhere", 0, false, true, nullptr, 0.0f},
    };
    int column = 0;
    for (const Case& c : cases) {
        // The cases take columns 0 to 4 of row 4 in turn, so none meets an earlier occupant.
        const Vector2i gridPos{column++, 4};
        auto packet = Packet(kPlant);
        packet->carryType = c.carryType;
        packet->surroundPlant = c.surround;
        packet->allPlacePlant = c.anywhere;
        BattleCharacter* plant = plantControl->Plant(gridPos, packet);
        ASSERT_NE(plant, nullptr) << c.what;
        PlantGridCell& cell = Cell(gridPos);
        // Checks both directions: the expected slot holds the plant and the other slots do not. In
        // the "anywhere" case c.slot is null and equals no slot, so the plant must be in none of
        // them.
        for (auto slot : {&PlantGridCell::character, &PlantGridCell::characterSurround,
                          &PlantGridCell::characterCarry})
            EXPECT_EQ((cell.*slot).Get() == plant, slot == c.slot) << c.what;
        EXPECT_EQ(plant->GetParent(), characterNode) << c.what;
        EXPECT_EQ(plant->GetGlobalPosition(),
                  Battle().GetCellPos(gridPos) + (Vector2{0.0f, c.drop}))
            << c.what;
    }
}

TEST_F(PlantControlPlantTest, ThePlantTakesCampCellHeightGridPosAndFlipBeforeItIsReady) {
    Register<ReadyProbe>("Test/Probe");
    plantControl->Init(Lawn({Ground({3, 0, 3, 0}, 25.0f)}));
    auto packet = Packet("Test/Probe");
    packet->characterCamp = BattleCharacter::CAMP::ZOMBIE;
    packet->characterFlip = true;

    // The cast holds because "Test/Probe" was registered with ReadyProbe above.
    auto* probe = static_cast<ReadyProbe*>(plantControl->Plant({3, 0}, packet));

    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->readyCamp, BattleCharacter::CAMP::ZOMBIE);
    EXPECT_EQ(probe->readyZCell, 25.0f);
    EXPECT_EQ(probe->readyGridPos, (Vector2i{3, 0}));
    // The packet's flip shows up as a negative x scale.
    EXPECT_EQ(probe->readyScaleX, -1.0f);
    EXPECT_EQ(probe->GetGlobalPosition(), Battle().GetCellPos(Vector2i{3, 0}))
        << "placed only after it entered";
    EXPECT_THAT(events, ElementsAre("plant:ReadyProbe"));
}

TEST_F(PlantControlPlantTest, ADefaultCarrierIsPlantedFirstWithItsOwnEvents) {
    CarrierColumn();
    Register<LinkedPlant>("Test/Linked");
    auto packet = Packet(kLinked);
    packet->carrayPlant = true;
    BattleCharacter* plant = plantControl->Plant({6, 2}, packet);

    ASSERT_EQ(created.size(), 2u);
    // The list keeps the order in which characters were made, so index 0 shows that the carrier
    // came first.
    BattleCharacter* carrier = created[0];
    EXPECT_EQ(carrier->GetName(), "Carrier");
    EXPECT_EQ(created[1], plant);
    EXPECT_THAT(events, ElementsAre("carrier:Carrier", "plant:LinkedPlant"));
    EXPECT_EQ(Cell({6, 2}).characterCarry, carrier);
    EXPECT_EQ(Cell({6, 2}).character, plant);
    EXPECT_EQ(carrier->zCell, 10.0f);
    EXPECT_EQ(carrier->gridPos, (Vector2i{6, 2}));
    // The linked plant holds on to the carrier under it as the one its own death takes along.
    EXPECT_EQ(static_cast<BattlePlant*>(plant)->dieDestroyCarrayTarget, carrier);

    // A packet that needs no carrier makes none; one that does reuses the live carrier.
    plantControl->Plant({6, 3}, Packet(kPlant));
    EXPECT_EQ(PlantGridCell::Live(Cell({6, 3}).characterCarry), nullptr);
    auto second = Packet(kPlant);
    second->carrayPlant = true;
    // The main slot already holds the linked plant, so this one goes to the surround slot. The
    // total of 4 is the carrier, the linked plant, the plant on (6, 3) and this one; a second
    // carrier would make 5.
    second->surroundPlant = true;
    plantControl->Plant({6, 2}, second);
    EXPECT_EQ(created.size(), 4u);
}

// Replacing a covered plant whose death takes its carrier must keep the carrier for the plant
// that takes its place.
TEST_F(PlantControlPlantTest, ReplacingACoveredLinkedPlantKeepsItsCarrier) {
    CarrierColumn();
    auto linked = Packet(kLinked, "linked");
    linked->carrayPlant = true;
    auto* linkedPlant = static_cast<BattlePlant*>(plantControl->Plant({6, 1}, linked));
    // Held by reference, so that the check after the click can see that the old plant was freed.
    const engine::NodeRef<BattlePlant> old = linkedPlant;
    BattleCharacter* carrier = Cell({6, 1}).characterCarry.Get();
    ASSERT_EQ(old->dieDestroyCarrayTarget, carrier);

    auto replacing = Packet(kLinked, "replacing");
    replacing->carrayPlant = true;
    replacing->packetCoverCheck = std::make_shared<NameCoverCheck>("LinkedPlant");
    Choose(replacing);
    // Choosing has run the cover check, and "LinkedPlant" matches the plant but not the carrier
    // below it.
    ASSERT_TRUE(old->cover);
    EXPECT_FALSE(Cell({6, 1}).characterCarry->As<BattlePlant>()->cover)
        << "only what the check accepts is marked";
    // The cell is raised by 10, so the click moves up by the same amount.
    ClickAt(CellCentre({6, 1}) - Vector2{0, 10});

    // Carrier, old plant and new plant. Had the carrier died with the old plant, a fourth
    // character would have been needed to replace it.
    ASSERT_EQ(created.size(), 3u);
    auto* fresh = static_cast<BattlePlant*>(created.back());
    EXPECT_EQ(Cell({6, 1}).character, fresh);
    EXPECT_EQ(Cell({6, 1}).characterCarry, carrier);
    EXPECT_NE(Cell({6, 1}).characterCarry, nullptr) << "the carrier survived the replacement";
    EXPECT_EQ(fresh->dieDestroyCarrayTarget, carrier);
    EXPECT_EQ(old, nullptr);

    // The link now belongs to the new plant, so its death must empty the carrier slot.
    fresh->Destroy();
    Step();
    EXPECT_EQ(Cell({6, 1}).characterCarry, nullptr) << "the new plant's death takes it along";
}

TEST_F(PlantControlPlantTest, ChoosingMarksWhatThePacketMayReplaceAndReleasingClearsEveryMark) {
    auto carrierPacket = Packet(kCarrier);
    carrierPacket->carryType = static_cast<int>(PlantGridCell::CARRY::POT);
    auto surroundPacket = Packet(kPlant);
    surroundPacket->surroundPlant = true;
    auto* main = static_cast<BattlePlant*>(plantControl->Plant({0, 0}, Packet(kPlant)));
    auto* carrier = static_cast<BattlePlant*>(plantControl->Plant({0, 0}, carrierPacket));
    auto* surround = static_cast<BattlePlant*>(plantControl->Plant({0, 0}, surroundPacket));
    // Stands in a main slot, but its name, "Carrier", does not match the check for "Plant".
    auto* other = static_cast<BattlePlant*>(plantControl->Plant({1, 0}, Packet(kCarrier)));
    // Leaves a cell whose occupant is gone, which marking and unmarking have to cope with.
    BattleCharacter* gone = plantControl->Plant({2, 0}, Packet(kPlant));
    gone->Destroy();
    Step();

    auto packet = Packet(kPlant);
    packet->packetCoverCheck = std::make_shared<NameCoverCheck>("Plant");
    Choose(packet);
    EXPECT_TRUE(main->cover);
    EXPECT_FALSE(carrier->cover);
    // Its name does match the check, so its slot alone keeps it unmarked.
    EXPECT_FALSE(surround->cover) << "surround slots are not looked at";
    EXPECT_FALSE(other->cover);

    // Neither mark comes from the packet. Releasing still clears the one in a main slot, while the
    // one in a surround slot stays.
    other->CoverSet(true);
    surround->CoverSet(true);
    seedBank->PacketRelease();
    ASSERT_EQ(plantControl->choosePacket, nullptr);
    EXPECT_FALSE(main->cover);
    EXPECT_FALSE(other->cover) << "every main and carrier character is unmarked";
    EXPECT_TRUE(surround->cover);

    Choose(Packet(kPlant));
    EXPECT_FALSE(main->cover) << "a packet without a check marks nothing";
}

TEST_F(PlantControlPlantTest, ACoveredCarrierIsReplacedByAFreshOne) {
    CarrierColumn();
    auto needing = Packet(kPlant);
    needing->carrayPlant = true;
    plantControl->Plant({6, 0}, needing);
    BattleCharacter* oldCarrier = Cell({6, 0}).characterCarry.Get();
    // Marks the carrier by hand, without choosing a packet. Left unmarked, the live carrier would
    // be reused.
    static_cast<BattlePlant*>(oldCarrier)->CoverSet(true);

    plantControl->Plant({6, 0}, needing);
    BattleCharacter* newCarrier = PlantGridCell::Live(Cell({6, 0}).characterCarry);
    ASSERT_NE(newCarrier, nullptr);
    EXPECT_NE(newCarrier, oldCarrier);
    // Reading the raw pointer relies on no Step having run since the replacement: the old carrier
    // is destroyed but not yet freed.
    EXPECT_TRUE(oldCarrier->IsDestroyed());
}

TEST_F(PlantControlPlantTest, PlantingThrowsDirtPlaysTheSoundAndLogs) {
    const std::string logPath = (userDir.Path() / "run.jsonl").string();
    engine::EventLog log;
    ASSERT_TRUE(log.Open(logPath));
    tree.SetEventLog(&log);
    plantControl->Init(Lawn({Ground({5, 2, 5, 2}, 20.0f, true, CarrierPacket())}));
    auto packet = Packet(kPlant);
    packet->carrayPlant = true;
    packet->SetPath("Preset/Packet/Test.json");
    // Drops whatever was recorded during setup. The call below makes two characters, yet a single
    // sound is expected.
    Recording().ClearLog();

    plantControl->Plant({5, 2}, packet);
    // The log is a local object, so the tree has to let go of it before the test ends.
    tree.SetEventLog(nullptr);

    Dirt* dirt = nullptr;
    ObjectManager::Get().ForEachChild([&](engine::Node* node) {
        if (auto* found = dynamic_cast<Dirt*>(node))
            dirt = found;
    });
    ASSERT_NE(dirt, nullptr);
    // The dirt is lifted by the ground height of 20, whereas a plant keeps the unraised cell
    // position and carries the height in zCell.
    EXPECT_EQ(dirt->GetGlobalPosition(), Battle().GetCellPos(Vector2i{5, 2}) - (Vector2{0, 20}));
    ASSERT_EQ(Recording().GetLog().size(), 1u);
    EXPECT_THAT(Recording().GetLog()[0].file,
                ::testing::HasSubstr("Assets/Audio/Effect/General/Plant/Plant/Plant"));
    EXPECT_EQ(Recording().GetLog()[0].bus, engine::AudioBus::Sfx);

    std::ifstream in(logPath);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    // One line per character made, with the carrier's first because it is planted first.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "plant");
    EXPECT_EQ(lines[0]["kind"], "Carrier");
    EXPECT_EQ(lines[0]["scene"], kCarrier);
    EXPECT_EQ(lines[1]["packet"], "Preset/Packet/Test.json");
    EXPECT_EQ(lines[1]["cell"], nlohmann::json::array({5, 2}));
    EXPECT_EQ(lines[1]["kind"], "Plant");
    EXPECT_EQ(lines[1]["scene"], kPlant);
}

TEST_F(PlantControlPlantTest, APacketWhoseCharacterCannotBeMadeChangesNothing) {
    auto covered = Packet(kPlant);
    BattleCharacter* standing = plantControl->Plant({1, 1}, covered);
    // Marked as replaceable, so a PacketUse that cleared the cell before making the new character
    // would destroy it.
    static_cast<BattlePlant*>(standing)->CoverSet(true);
    // Neither scene yields a character, and PacketUse has to find that out before it marks the
    // packet as used or touches the cell.
    for (const char* scene : {"Test/Missing", kNotCharacter}) {
        auto broken = Packet(kPlant);
        broken->characterScene = scene;
        BattlePacket* packet = BankPacket(broken);
        plantControl->PacketUse({1, 1}, packet);
        EXPECT_FALSE(packet->used) << scene;
    }
    EXPECT_EQ(Cell({1, 1}).character, standing);
    EXPECT_FALSE(standing->IsDestroyed()) << "nothing is replaced for a plant never made";
    EXPECT_EQ(created.size(), 1u);
}

TEST_F(PlantControlPlantTest, ACharacterNobodyTakesIsDropped) {
    // Nothing in this test connects the second control to anything that would take its characters.
    // Plant must then return null and leave the slot empty, so that no cell refers to a dropped
    // character.
    auto* lonely = control->CreateChild<PlantControl>("Lonely");
    lonely->Init(Lawn());
    EXPECT_EQ(lonely->Plant({0, 0}, Packet(kPlant)), nullptr);
    EXPECT_EQ(lonely->GetGridCell({0, 0}).character, nullptr);
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace lawntest
