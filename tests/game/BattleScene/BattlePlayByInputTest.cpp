/*
 * Plays the shipped test level through mouse events alone and checks what they change in the seed
 * bank, on the lawn and in the event log. Set-up adds one known packet to the level's bank, starts
 * the battle and steps past the opening, so a test begins with a field that can be clicked. Each
 * test notes the sun, clicks, and compares state straight after. The log is attached before the
 * battle starts and read back from disk last, because reading it ends the recording.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/EventLog.h"
#include "engine/core/InputEvent.h"
#include "game/Battle/BattleSun/BattleSun.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

// The shipped level played the way a person plays it: every action is a mouse event pushed
// into the tree, so the seed bank, the lawn and the sun meet exactly as in the game.
class BattlePlayByInputTest : public BattleSceneFixture {
protected:
    static constexpr const char* kLevel = "Assets/Level/Test/TestLevel.json";
    static constexpr const char* kPlantScene = "Test/Plant/Pea";
    static constexpr int kPrice = 25;

    void SetUp() override {
        tree.GetScenes().Register(kPlantScene, [] { return std::make_unique<TestPlant>(); });
        ASSERT_TRUE(runLog.Open(userDir.File("run.jsonl")));
        tree.SetEventLog(&runLog);
        std::shared_ptr<BattleConfig> level = services->Resources().Load<BattleConfig>(kLevel);
        ASSERT_NE(level, nullptr);
        // Has to happen before the battle starts, so that the bank is filled with this packet too.
        // Being last in the list is what lets LastPacketBelow find it among the level's own
        // packets.
        level->seedBank->packets.push_back(MakePacket());
        StartBattle(level);
        // The seed bank starts out hidden, so the opening must be over before a packet is clicked.
        SkipOpening();
    }

    static std::shared_ptr<PacketConfig> MakePacket() {
        auto packet = std::make_shared<PacketConfig>();
        packet->characterScene = kPlantScene;
        packet->itemNum = kPrice;
        packet->itemCost = true;
        packet->coldTime = 5.0f;
        return packet;
    }

    BattleSeedBank& Bank() const { return *Control()->seedBank; }
    // Walks the tree depth first and lets each later match replace the earlier one, so the result
    // is the last packet in tree order, or null if there is none. It does not look inside a
    // packet.
    static BattlePacket* LastPacketBelow(const engine::Node& node) {
        BattlePacket* found = nullptr;
        node.ForEachChild([&found](engine::Node* child) {
            if (auto* packet = dynamic_cast<BattlePacket*>(child))
                found = packet;
            else if (BattlePacket* below = LastPacketBelow(*child))
                found = below;
        });
        return found;
    }
    // Where a world point shows on the screen, through the battle's camera.
    engine::Vector2 OnScreen(engine::Vector2 world) const {
        return tree.GetCanvasTransform().Xform(world);
    }
    // Takes the log away from the tree and then replaces it, which ends the writing before the
    // file is read. Events after this call are not recorded, so call it once the test has done all
    // its clicks.
    std::vector<nlohmann::json> Logged(const std::string& event) {
        tree.SetEventLog(nullptr);
        runLog = engine::EventLog();
        std::ifstream in(userDir.File("run.jsonl"));
        std::vector<nlohmann::json> found;
        for (std::string line; std::getline(in, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == event)
                found.push_back(entry);
        }
        return found;
    }

    engine::EventLog runLog;
};

TEST_F(BattlePlayByInputTest, ClickingAPacketThenACellPlantsThereAndPays) {
    BattlePacket* packet = LastPacketBelow(Bank());
    ASSERT_NE(packet, nullptr);
    const int sunBefore = Bank().sunNum;
    // The packet's rectangle is already in screen coordinates; only points on the lawn go through
    // the camera with OnScreen.
    Click(packet->GetGlobalRect().Center());
    ASSERT_TRUE(packet->isChoose);

    const engine::Vector2i cell{2, 1};
    const engine::Vector2 ground = Battle().GetCellPos(cell);
    // Aims 30 units above the cell's ground point, as y grows downwards, and must still hit cell
    // (2, 1).
    Click(OnScreen(ground - engine::Vector2{0.0f, 30.0f}));

    BattleCharacter* planted = Battle().GetGridCell(cell).character.Get();
    ASSERT_NE(planted, nullptr);
    EXPECT_NE(dynamic_cast<TestPlant*>(planted), nullptr);
    EXPECT_EQ(planted->gridPos, cell);
    EXPECT_EQ(Bank().sunNum, sunBefore - kPrice);
    EXPECT_FALSE(packet->isChoose);
    EXPECT_EQ(Battle().GetPlantNum(), 1);
    const std::vector<nlohmann::json> plants = Logged("plant");
    ASSERT_EQ(plants.size(), 1u);
    EXPECT_EQ(plants[0]["cell"], nlohmann::json::array({2, 1}));
}

TEST_F(BattlePlayByInputTest, ClickingAFallenSunAddsItsValue) {
    BattleSun* sun = Battle().CreateSun(25.0f);
    ASSERT_NE(sun, nullptr);
    sun->SetGlobalPosition({600.0f, 300.0f});
    Step();
    // Read just before the click, so that only this sun counts: with 50 before, both the bank and
    // the logged total must show 75.
    const int sunBefore = Bank().sunNum;
    Click(OnScreen(sun->GetGlobalPosition()));
    EXPECT_EQ(Bank().sunNum, sunBefore + 25);
    const std::vector<nlohmann::json> collected = Logged("sunCollect");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]["value"], 25);
    EXPECT_EQ(collected[0]["total"], sunBefore + 25);
}

}  // namespace
