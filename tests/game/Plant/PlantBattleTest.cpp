#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "engine/core/InputEvent.h"
#include "game/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/Packet/BattlePacket/BattlePacket.h"
#include "game/GameSaveManager/GameSaveManager.h"
#include "tests/game/BattleScene/BattleSceneFixture.h"

namespace {

constexpr const char* kLevel = "Assets/Level/Shooters/ShooterLawn.json";
constexpr const char* kWalker = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";
constexpr int kLane = 2;
// The level's bank: 0 PeaShooterSingle, 1 PeaShooter, 2 CrazyGatling.
constexpr int kRow[] = {1, 0, 2};

// The shipped shooter level, planted by mouse clicks on its seed bank and lawn. The walkers are
// handed to the battle as the waves hand theirs over, and the last round is then marked as
// spawned, so the level ends when no target is left.
class PlantBattleTest : public BattleSceneFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(runLog.Open(userDir.File("run.jsonl")));
        tree.SetEventLog(&runLog);
        std::shared_ptr<BattleConfig> level = services->Resources().Load<BattleConfig>(kLevel);
        ASSERT_NE(level, nullptr);
        StartBattle(level);
        SkipOpening();
    }

    static void PacketsBelow(const engine::Node& node, std::vector<BattlePacket*>& found) {
        node.ForEachChild([&found](engine::Node* child) {
            if (auto* packet = dynamic_cast<BattlePacket*>(child))
                found.push_back(packet);
            else
                PacketsBelow(*child, found);
        });
    }
    void Click(engine::Vector2 screen) {
        tree.PushInputEvent(engine::InputEvent::Motion(screen));
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, screen));
        Step();
        tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, screen));
        Step();
    }
    void PlantRow() {
        std::vector<BattlePacket*> packets;
        PacketsBelow(*Control()->seedBank, packets);
        ASSERT_GE(packets.size(), 3u);
        for (int column = 0; column < 3; ++column) {
            Click(packets[kRow[column]]->GetGlobalRect().Center());
            const engine::Vector2 cell = Battle().GetCellPos(engine::Vector2i{column, kLane});
            Click(tree.GetCanvasTransform().Xform(cell));
        }
    }
    void WalkersCome(int count) {
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<engine::Node> node = tree.GetScenes().Instantiate(kWalker);
            auto* walker = dynamic_cast<BattleCharacter*>(node.release());
            ASSERT_NE(walker, nullptr);
            walker->gridPos = {-1, kLane};
            Control()->CharcterAdd(
                walker, {1100.0f + 150.0f * static_cast<float>(i), Battle().GetLineHeight(kLane)});
        }
        Level()->finalCheck = true;
    }
    // Ends the run's log and reads back what it holds.
    std::vector<nlohmann::json> Logged() {
        tree.SetEventLog(nullptr);
        runLog = engine::EventLog();
        std::ifstream in(userDir.File("run.jsonl"));
        std::vector<nlohmann::json> found;
        for (std::string line; std::getline(in, line);)
            found.push_back(nlohmann::json::parse(line));
        return found;
    }
    static std::vector<nlohmann::json> Only(const std::vector<nlohmann::json>& log,
                                            const std::string& event) {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& entry : log) {
            if (entry["event"] == event)
                found.push_back(entry);
        }
        return found;
    }
    void StepToTheEnd() {
        const double start = tree.GetTime();
        while (!Level()->arwardCreate && tree.GetTime() < start + 120.0)
            Step();
    }

    engine::EventLog runLog;
};

TEST_F(PlantBattleTest, ARowOfShootersHoldsALaneOfWalkersAndTheLevelIsWon) {
    PlantRow();
    ASSERT_EQ(Battle().GetPlantNum(), 3);
    WalkersCome(4);
    StepToTheEnd();
    ASSERT_TRUE(Level()->arwardCreate);
    EXPECT_EQ(Battle().GetPlantNum(), 3);
    const std::vector<nlohmann::json> log = Logged();
    const std::vector<nlohmann::json> deaths = Only(log, "death");
    ASSERT_EQ(deaths.size(), 4u);
    for (const nlohmann::json& death : deaths) {
        EXPECT_EQ(death["kind"], "ZombieNormal");
        EXPECT_EQ(death["lane"], kLane);
        // Each fell before it reached the row.
        EXPECT_GT(death["x"].get<float>(), Battle().GetCellPos(engine::Vector2i{2, kLane}).x);
    }
    EXPECT_EQ(Only(log, "win").size(), 1u);
    EXPECT_EQ(Only(log, "save").size(), 1u);
    EXPECT_TRUE(GameSaveManager::Get().GetSaveLevel("ShooterLawn")["Normal"]);
}

TEST_F(PlantBattleTest, WithoutShootersTheWalkersEatThroughAndTheBattleIsLost) {
    WalkersCome(1);
    const double start = tree.GetTime();
    while (!Level()->arwardCreate && tree.GetTime() < start + 120.0 && !tree.IsPaused())
        Step();
    EXPECT_FALSE(Level()->arwardCreate);
    EXPECT_EQ(Only(Logged(), "defeat").size(), 1u);
}

}  // namespace
