/*
 * Plays a whole level twice, once with a row of shooters and once with no plants, and checks that
 * the first is won and the second lost. Planting goes through mouse clicks on the seed bank and
 * the lawn. The battle writes its events to a log file, which is read back as JSON after the end
 * to count deaths, wins, saves and defeats.
 */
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
// Both the lane that is planted and the one in which the deaths are expected.
constexpr int kLane = 2;
// The level's bank: 0 PeaShooterSingle, 1 PeaShooter, 2 CrazyGatling.
constexpr int kRow[] = {1, 0, 2};

// The shipped shooter level, whose waves bring walkers down lane 2 only, planted by mouse clicks
// on its seed bank and lawn.
class PlantBattleTest : public BattleSceneFixture {
protected:
    // The log is attached before the battle starts so that it misses none of its events. A failed
    // assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(runLog.Open(userDir.File("run.jsonl")));
        tree.SetEventLog(&runLog);
        std::shared_ptr<BattleConfig> level = services->Resources().Load<BattleConfig>(kLevel);
        ASSERT_NE(level, nullptr);
        StartBattle(level);
        SkipOpening();
    }

    void PlantRow() {
        std::vector<BattlePacket*> packets;
        PacketsBelow(*Control()->seedBank, packets);
        ASSERT_GE(packets.size(), 3u);
        for (int column = 0; column < 3; ++column) {
            // The packet is chosen through kRow: column 0 takes packet 1, column 1 packet 0 and
            // column 2 packet 2.
            Click(packets[kRow[column]]->GetGlobalRect().Center());
            const engine::Vector2 cell = Battle().GetCellPos(engine::Vector2i{column, kLane});
            // A cell's position is in the world, so it passes through the canvas transform to
            // become a mouse position.
            Click(tree.GetCanvasTransform().Xform(cell));
        }
    }
    // Ends the run's log and reads back what it holds.
    std::vector<nlohmann::json> Logged() {
        // The tree lets go of the log first, then the assignment replaces the open log before the
        // file is read. Events after this point are not recorded, so call it once the battle is
        // over.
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
            // Entries must be objects with an "event" key, as a lookup in a const value cannot add
            // one.
            if (entry["event"] == event)
                found.push_back(entry);
        }
        return found;
    }
    // Stops when the award appears, when the tree is paused, as it is on defeat, or after 300 s of
    // game time. The caller has to check which of these it was.
    void StepToTheEnd() {
        const double start = tree.GetTime();
        while (!Level()->arwardCreate && !tree.IsPaused() && tree.GetTime() < start + 300.0)
            Step();
    }

    engine::EventLog runLog;
};

TEST_F(PlantBattleTest, ARowOfShootersHoldsALaneOfWalkersAndTheLevelIsWon) {
    PlantRow();
    // Confirms that all the clicks planted something before the long run begins.
    ASSERT_EQ(Battle().GetPlantNum(), 3);
    StepToTheEnd();
    ASSERT_TRUE(Level()->arwardCreate);
    // The count is unchanged, so no shooter was lost on the way.
    EXPECT_EQ(Battle().GetPlantNum(), 3);
    const std::vector<nlohmann::json> log = Logged();
    const std::vector<nlohmann::json> deaths = Only(log, "death");
    EXPECT_GE(deaths.size(), 5u);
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

TEST_F(PlantBattleTest, WithoutShootersTheWalkersGetThroughAndTheBattleIsLost) {
    StepToTheEnd();
    EXPECT_FALSE(Level()->arwardCreate);
    // A pause without an award tells a defeat from a run that merely reached the time limit.
    EXPECT_TRUE(tree.IsPaused());
    EXPECT_EQ(Only(Logged(), "defeat").size(), 1u);
}

}  // namespace
