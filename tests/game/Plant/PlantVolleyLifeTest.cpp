#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "game/Character/Plant/Normal/GatlingPea/GatlingPea.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

// A gatling in lane 2 (volleys of 7 peas over 1.6 u) with a target ahead from the start.
class PlantVolleyLifeTest : public PlantFixture {
protected:
    PlantVolleyLifeTest() {
        target = Zombie("target", 900.0f, 2);
        shooter = Plant(std::string(GatlingPea::kScenePath), {2, 2});
        shooter->fireConponent->fireReady.Connect([this] { signals.push_back(tree.GetTime()); });
    }

    TestZombie* target = nullptr;
    std::vector<double> signals;
};

TEST_F(PlantVolleyLifeTest, VolleysOverlapAndEveryPendingShotIsFired) {
    // Signals at 1.5 s and 3 s; the first volley runs to 1.5 + 2.4 s, beside the second.
    Run(60 * 3 + 1);
    ASSERT_EQ(signals.size(), 2u);
    target->SetGlobalPosition({1200.0f, Line(2)});
    Run(60 * 3);
    EXPECT_EQ(shots.size(), 14u);
    EXPECT_EQ(FireSounds(), 14);
    // The second volley's first pea comes before the first volley's last.
    EXPECT_LT(signals[1] + 0.4 * 1.5, signals[0] + 1.6 * 1.5);
}

TEST_F(PlantVolleyLifeTest, ADestroyedPlantFiresNoMoreOfItsVolley) {
    Run(90 + 54);  // the signal, then the first two peas
    ASSERT_EQ(signals.size(), 1u);
    ASSERT_EQ(shots.size(), 2u);
    shooter->Destroy();
    shooter = nullptr;
    Run(60 * 3);
    EXPECT_EQ(shots.size(), 2u);
    EXPECT_EQ(FireSounds(), 2);
}

TEST_F(PlantVolleyLifeTest, ASpeedChangeMidVolleyChangesOnlyTheWaitsStartedAfterIt) {
    Run(90 + 20);  // the signal and the first 0.2 u wait; the second wait is running
    ASSERT_EQ(signals.size(), 1u);
    ASSERT_TRUE(shots.empty());
    shooter->animeScaleFactor = 2.0f;
    target->SetGlobalPosition({1200.0f, Line(2)});
    Run(60 * 3);
    ASSERT_EQ(shots.size(), 7u);
    // The wait that ran on stays 0.3 s; the six after it take 0.15 s each.
    EXPECT_NEAR(shots[0].time - signals[0], 0.6, 1.0 / 60.0 + 1e-6);
    EXPECT_NEAR(shots[6].time - shots[0].time, 6 * 0.15, 1.0 / 60.0 + 1e-6);
}

TEST_F(PlantVolleyLifeTest, EveryDeathIsLoggedWithKindLaneAndPlace) {
    const std::string path = (userDir.Path() / "run.jsonl").string();
    engine::EventLog log;
    ASSERT_TRUE(log.Open(path));
    tree.SetEventLog(&log);
    const float x = shooter->GetGlobalPosition().x;
    shooter->instance->HpDecrease(10000.0f);
    Step();
    tree.SetEventLog(nullptr);
    std::ifstream in(path);
    std::string line;
    std::vector<nlohmann::json> deaths;
    while (std::getline(in, line)) {
        const nlohmann::json entry = nlohmann::json::parse(line);
        if (entry["event"] == "death")
            deaths.push_back(entry);
    }
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["kind"], "GatlingPea");
    EXPECT_EQ(deaths[0]["lane"], 2);
    EXPECT_FLOAT_EQ(deaths[0]["x"].get<float>(), x);
}

}  // namespace
