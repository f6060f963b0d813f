/*
 * Checks how a wave turns points into zombies: which pool entry a random draw picks, what it
 * costs, which lane and place the zombie gets, and what happens to points that are left. Most
 * tests set the points and call the level's pick directly through Pick, then compare the zombies
 * announced by the characterAdd signal with the spawn entries in the run log and the points left
 * over. The last test goes through real waves instead, to show that points carry over from one to
 * the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/Waves/WavesFixture.h"

namespace {

class WeightDrawTest : public WavesFixture {
protected:
    void SetUp() override {
        StartRunning(MakeLevel({Big(5.0f, 30.0f, {Small(5.0f, 30.0f)})}));
        // Added before the signal is connected, so the blocker does not end up in added.
        AddBlocker();
        Level()->characterAdd.Connect([this](BattleCharacter* character, engine::Vector2 pos) {
            auto* zombie = dynamic_cast<BattleZombie*>(character);
            added.push_back({zombie, pos});
        });
    }
    // Spends `budget` on the pool, as a wave would.
    void Pick(int budget, const std::vector<std::shared_ptr<SpawnConfig>>& pool) {
        // Overwrites what an earlier Pick left, so budgets do not add up between calls.
        Level()->point = budget;
        Level()->WeightCharacterPick(pool);
    }
    // Counts over the whole run log, so several Picks in one test add up here even after added is
    // cleared.
    std::map<std::string, int> KindCounts() const {
        std::map<std::string, int> counts;
        for (const nlohmann::json& spawn : Events("spawn"))
            ++counts[spawn["kind"].get<std::string>()];
        return counts;
    }

    struct Added {
        BattleZombie* zombie;
        engine::Vector2 pos;
    };
    std::vector<Added> added;
};

TEST_F(WeightDrawTest, DrawOverTheTotalWeightGivesTheFirstEntryOneMoreValue) {
    const std::vector<std::shared_ptr<SpawnConfig>> pool = {Spawn(0, 5), Spawn(1, 3)};
    // The weights sum to 8 and r runs from 0 to 8 inclusive, nine values. An entry is taken while
    // r is at most the running sum: 0 to 5 give the first entry (six values), 6 to 8 the second
    // (three).
    for (int r = 0; r <= 8; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(LevelControl::WeightDrawIndex(pool, r), r <= 5 ? 0u : 1u);
    }
}

TEST_F(WeightDrawTest, DrawTooDearIsLostAndTheRestCarriesOver) {
    // The result does not depend on the random numbers: a draw of Kind0 costs 5, more than the 4
    // points, and is dropped without charge, until Kind1 is drawn for 3. The 1 point left is below
    // the cheapest weight, so drawing ends.
    Pick(4, {Spawn(0, 5), Spawn(1, 3)});
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(KindCounts(), (std::map<std::string, int>{{"Kind1", 1}}));
    EXPECT_EQ(Level()->point, 1);

    // Below the cheapest weight nothing is drawn.
    Pick(2, {Spawn(0, 5), Spawn(1, 3)});
    EXPECT_EQ(added.size(), 1u);
    EXPECT_EQ(Level()->point, 2);
}

TEST_F(WeightDrawTest, SeededDrawsSplitByWeightPlusOneForTheFirst) {
    // A fixed seed keeps the share below repeatable. A draw costs (6 * 5 + 3 * 3) / 9, about 4.3
    // points on average, so 1800 points give roughly 400 draws.
    tree.GetRandom().Seed(7);
    Pick(1800, {Spawn(0, 5), Spawn(1, 3)});
    const std::map<std::string, int> counts = KindCounts();
    const double first = counts.at("Kind0");
    const double second = counts.at("Kind1");
    // Six values of r of nine draw the first.
    EXPECT_NEAR(first / (first + second), 6.0 / 9.0, 0.05);
    // Points are neither lost nor made: what was bought plus what is left is the budget, so
    // dropped draws must cost nothing.
    EXPECT_EQ(5 * first + 3 * second + Level()->point, 1800);
    EXPECT_LT(Level()->point, 3);
}

TEST_F(WeightDrawTest, LaneRuleTable) {
    struct Case {
        std::vector<int> counts;
        std::set<int> lanes;
    };
    const std::vector<Case> cases = {
        {{2, 1, 3}, {0, 1, 2}},  // every count within 1 of lane 0: any lane
        {{2, 0, 1}, {1}},        // the emptiest
        {{3, 1, 1}, {1}},        // the emptiest, the lowest on a tie
        {{0, 0, 0, 0, 0}, {0, 1, 2, 3, 4}},
    };
    engine::Random random(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.counts));
        std::set<int> seen;
        // Enough draws to reach all allowed lanes; comparing the sets then fails both on a lane
        // that is missing and on one that should not be chosen.
        for (int i = 0; i < 200; ++i)
            seen.insert(LevelControl::SpawnLane(c.counts, random));
        EXPECT_EQ(seen, c.lanes);
    }
}

TEST_F(WeightDrawTest, ZombiesStandInRowsFromTheRightLaneByLaneFromTheTop) {
    // Each entry costs 1, so 6 points make six zombies, and the third argument pins them to lanes
    // 3 and 1.
    Pick(6, {Spawn(0, 1, 3), Spawn(0, 1, 3), Spawn(1, 1, 1)});
    ASSERT_EQ(added.size(), 6u);
    std::map<int, int> perLane;
    int lastLane = 0;
    for (const Added& entry : added) {
        const int lane = entry.zombie->gridPos.y;
        EXPECT_GE(lane, lastLane);
        lastLane = lane;
        // k is the zombie's place in its own lane, from 0. The third one (k = 2) stands at 1140,
        // give or take 10.
        const int k = perLane[lane]++;
        EXPECT_GE(entry.pos.x, 1100.0f + 20.0f * k - 10.0f);
        EXPECT_LE(entry.pos.x, 1100.0f + 20.0f * k + 10.0f);
        EXPECT_FLOAT_EQ(entry.pos.y, Battle().GetLineHeight(lane));
        // Handed over into the character layer, then placed.
        EXPECT_EQ(entry.zombie->GetParent(), Control()->characterNode.Get());
        EXPECT_EQ(entry.zombie->GetGlobalPosition(), entry.pos);
    }
    EXPECT_EQ(perLane[1] + perLane[3], 6);

    const std::vector<nlohmann::json> spawns = Events("spawn");
    ASSERT_EQ(spawns.size(), 6u);
    EXPECT_EQ(spawns[0]["source"], "wave");
    EXPECT_EQ(spawns[0]["lane"], added[0].zombie->gridPos.y);
    EXPECT_FLOAT_EQ(spawns[0]["x"].get<float>(), added[0].pos.x);
}

TEST_F(WeightDrawTest, AddedSpawnsJoinThePool) {
    Battle().addSpawn.push_back(Spawn(2, 1, 0));
    // With an empty pool passed in, all 3 points can only go to the entry in addSpawn.
    Pick(3, {});
    EXPECT_EQ(KindCounts(), (std::map<std::string, int>{{"Kind2", 3}}));
}

TEST_F(WeightDrawTest, FaultyPoolsEndAndSpawnWhatCanBeMade) {
    // A scene that loads but whose root is a plain node, unlike the missing scene, which cannot be
    // made at all.
    tree.GetScenes().Register("Test/NoZombie", [] { return std::make_unique<engine::Node2D>(); });
    auto missing = Spawn(0, 1);
    missing->characterSpawnScene = "Test/Zombie/Missing";
    auto noZombie = Spawn(0, 1);
    noZombie->characterSpawnName = "NoZombie";
    noZombie->characterSpawnScene = "Test/NoZombie";
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<SpawnConfig>> pool;
        int budget;
        int pointLeft;
        // -1: as the draws fall.
        int zombies;
    };
    // The budget of 2000000 would make a loop that keeps drawing without spending show up as a
    // hang. An unknown scene leaves the points alone, while a scene that is no zombie is still
    // paid for. With weights 1 and 2, 4 points buy two to four zombies, hence -1.
    const std::vector<Case> cases = {
        {"weight 0 costs 1", {Spawn(0, 0)}, 3, 0, 3},
        {"negative weight costs 1", {Spawn(0, -4), Spawn(1, 2)}, 4, 0, -1},
        {"empty pool", {}, 2000000, 2000000, 0},
        {"null entries", {nullptr, Spawn(1, 2)}, 4, 0, 2},
        {"missing scene", {missing, missing}, 2000000, 2000000, 0},
        {"no zombie", {noZombie}, 2, 0, 0},
        {"lane off the lawn", {Spawn(0, 1, 7), Spawn(0, 1, -3)}, 2, 0, 2},
    };
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        added.clear();
        Pick(c.budget, c.pool);
        EXPECT_EQ(Level()->point, c.pointLeft);
        if (c.zombies >= 0) {
            EXPECT_EQ(added.size(), static_cast<std::size_t>(c.zombies));
        }
        for (const Added& entry : added) {
            EXPECT_GE(entry.zombie->gridPos.y, 0);
            EXPECT_LT(entry.zombie->gridPos.y, 5);
        }
    }
    // One more Pick with the same fault, so the single message is checked across calls as well as
    // within one.
    Pick(2, {missing});
    const std::string errors = testing::internal::GetCapturedStderr();
    // Each fault is told once.
    EXPECT_THAT(errors, ::testing::HasSubstr("Test/Zombie/Missing"));
    // The first and last places found are equal only when the text occurs once.
    EXPECT_EQ(errors.find("Test/Zombie/Missing"), errors.rfind("Test/Zombie/Missing"));
    EXPECT_THAT(errors, ::testing::HasSubstr("is no zombie"));
    EXPECT_THAT(errors, ::testing::HasSubstr("weight 0"));
}

TEST_F(WeightDrawTest, AWaveBuysWithItsPointsAndTheCarriedOnes) {
    auto battle = MakeLevel({Big(
        5.0f, 9.0f, {Small(5.0f, 9.0f, 4, {Spawn(0, 3)}), Small(5.0f, 9.0f, 2, {Spawn(1, 3)})})});
    StartRunning(battle);
    AddBlocker();
    StepTo(battleStartTime + 18.0);
    EXPECT_EQ(Zombies().size(), 2u);  // the blocker and one Kind0
    // 4 points buy one zombie for 3 and leave 1. At 27 s that 1 and the 2 new points make exactly
    // the 3 that Kind1 costs; without the carried point nothing could be bought.
    EXPECT_EQ(Level()->point, 1);
    StepTo(battleStartTime + 27.0);
    EXPECT_EQ(Zombies().size(), 3u);
    EXPECT_EQ(Level()->point, 0);
    const std::vector<nlohmann::json> spawns = Events("spawn");
    ASSERT_FALSE(spawns.empty());
    EXPECT_EQ(spawns.back()["kind"], "Kind1");
    EXPECT_EQ(spawns.back()["bigRound"], 0);
    EXPECT_EQ(spawns.back()["smallRound"], 1);
}

}  // namespace
