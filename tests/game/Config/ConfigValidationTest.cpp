/*
 * Checks how a battle config is validated: which faults are reported, with what text, and how the
 * config is repaired. The tests start from a small valid battle, spoil one part of it, call
 * Validate with a reporter and a scene check, and then compare the return value, the messages and
 * the changed config. Validate alters the battle it is given, so each case builds its own. The
 * last test covers a fault that is already found while loading.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ResourceLoader.h"
#include "game/Config/BattleConfig/BattleConfig.h"
#include "game/Config/ConfigReporter/ConfigReporter.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/Config/ConfigTestTypes.h"

namespace {

// The one scene KnownScene accepts, so spawns made here are valid until a test changes their
// scene.
constexpr std::string_view kNormal = "Prefab/Character/Zombie/Normal/ZombieNormal/ZombieNormal";

// A line of -1 is accepted besides the real lanes, which are counted from 0.
std::shared_ptr<SpawnConfig> Spawn(int weight, int line) {
    auto spawn = std::make_shared<SpawnConfig>();
    spawn->characterSpawnName = "ZombieNormal";
    spawn->characterSpawnScene = std::string(kNormal);
    spawn->weight = weight;
    spawn->line = line;
    return spawn;
}

// Each small round gets a spawn object of its own, so spoiling one leaves the others valid.
// Passing 0 gives a big round without small rounds, which is a fault one of the cases needs.
std::shared_ptr<BigRoundConfig> Big(int smallRounds) {
    auto big = std::make_shared<BigRoundConfig>();
    for (int i = 0; i < smallRounds; ++i) {
        auto small = std::make_shared<SmallRoundConfig>();
        small->point = 2;
        small->spawn = {Spawn(1, -1)};
        big->smallRound.push_back(small);
    }
    return big;
}

// A playable 9 x 5 level with two big rounds of two small rounds.
std::shared_ptr<BattleConfig> ValidBattle() {
    // The lawn size is not set here; it comes from the defaults of a new BattleConfig.
    auto battle = std::make_shared<BattleConfig>();
    battle->level->bigRound = {Big(2), Big(2)};
    auto ground = std::make_shared<GroundSetConfig>();
    ground->gridRange = {0, 0, 8, 0};
    battle->level->background->groundSet = {ground};
    return battle;
}

// Handed to Validate as the check for scene paths, so the tests need no real scene files.
bool KnownScene(std::string_view path) {
    return path == kNormal;
}

// Returns the spawn inside the battle, so assigning through it changes the config itself. The
// indexes are not checked: with ValidBattle both may be 0 or 1, and the small round must still
// have a spawn.
SpawnConfig& FirstSpawn(BattleConfig& battle, int big = 0, int small = 0) {
    return *battle.level->bigRound[big]->smallRound[small]->spawn[0];
}

TEST(ConfigValidationTest, ValidLevelHasNoFaults) {
    std::shared_ptr<BattleConfig> battle = ValidBattle();
    FirstSpawn(*battle).line = 4;  // the last lane of five
    ConfigReporter reporter("Assets/Level/Good.json");
    // An empty handler only means that nobody is called; the reporter still collects its messages
    // for the check below.
    reporter.SetHandler({});

    EXPECT_TRUE(battle->Validate(reporter, KnownScene));
    EXPECT_THAT(reporter.Messages(), ::testing::IsEmpty());
}

// Each fault is reported with the file and the field path, then clamped or left out.
TEST(ConfigValidationTest, FaultsAreReportedAndFixed) {
    // The messages are the full expected list in order, and playable is the expected result of
    // Validate. A repaired fault still returns true; only a level that cannot be played returns
    // false. Cases with nothing to inspect afterwards let fixed return true.
    struct Case {
        std::string name;
        std::function<void(BattleConfig&)> spoil;
        std::vector<std::string> messages;
        bool playable;
        std::function<bool(BattleConfig&)> fixed;
    };
    const std::string file = "Assets/Level/Bad.json: ";
    const std::vector<Case> cases{
        {"weight below 1",
         [](BattleConfig& b) { FirstSpawn(b, 1, 1).weight = 0; },
         {file + "level.bigRound[1].smallRound[1].spawn[0].weight: expected at least 1, got 0; "
                 "set to 1"},
         true,
         [](BattleConfig& b) { return FirstSpawn(b, 1, 1).weight == 1; }},
        {"lane below the lawn",
         [](BattleConfig& b) { FirstSpawn(b).line = 5; },
         {file + "level.bigRound[0].smallRound[0].spawn[0].line: expected -1 or a lane 0 to 4, "
                 "got 5; set to -1"},
         true,
         [](BattleConfig& b) { return FirstSpawn(b).line == -1; }},
        {"lane below -1",
         [](BattleConfig& b) { FirstSpawn(b).line = -2; },
         {file + "level.bigRound[0].smallRound[0].spawn[0].line: expected -1 or a lane 0 to 4, "
                 "got -2; set to -1"},
         true,
         [](BattleConfig& b) { return FirstSpawn(b).line == -1; }},
        {"lane outside a clamped lawn",
         [](BattleConfig& b) {
             // Shows that the lawn is clamped before the lanes are checked: lane 22 would fit into
             // 25 rows, but after clamping to 20 rows only 0 to 19 are left, so two messages
             // follow.
             b.level->background->gridNum = {9, 25};
             FirstSpawn(b).line = 22;
         },
         {file + "level.background.gridNum: expected 1 to 20 columns and rows, got (9, 25); "
                 "clamped to (9, 20)",
          file + "level.bigRound[0].smallRound[0].spawn[0].line: expected -1 or a lane 0 to 19, "
                 "got 22; set to -1"},
         true,
         [](BattleConfig& b) { return b.level->background->gridNum.y == 20; }},
        {"too many columns",
         [](BattleConfig& b) {
             // The axes are clamped separately, 21 down to 20 and 0 up to 1. The spawns use -1,
             // which stays valid with a single row, so there is no second message.
             b.level->background->gridNum = {21, 0};
         },
         {file + "level.background.gridNum: expected 1 to 20 columns and rows, got (21, 0); "
                 "clamped to (20, 1)"},
         true,
         [](BattleConfig& b) {
             return b.level->background->gridNum == engine::Vector2i{20, 1} &&
                    FirstSpawn(b).line == -1;
         }},
        {"ground range outside the store",
         [](BattleConfig& b) {
             // The limit is the fixed range 0 to 19 and not the 9 x 5 lawn: -1 becomes 0, 20
             // becomes 19, and 0 and 3 stay as they are.
             b.level->background->groundSet[0]->gridRange = {-1, 0, 20, 3};
         },
         {file + "level.background.groundSet[0].gridRange: expected bounds within 0 to 19, got "
                 "[-1, 0, 20, 3]; clamped to [0, 0, 19, 3]"},
         true,
         [](BattleConfig& b) {
             return b.level->background->groundSet[0]->gridRange ==
                    GroundSetConfig::GridRange{0, 0, 19, 3};
         }},
        {"sky sun without interval",
         [](BattleConfig& b) { b.level->sunDropTime = -2.5f; },
         {file + "level.sunDropTime: expected more than 0 s, got -2.5; set to 10"},
         true,
         [](BattleConfig& b) { return b.level->sunDropTime == 10.0f; }},
        {"unknown scene",
         [](BattleConfig& b) {
             // The second spawn keeps the small round from running empty, and its weight of 2
             // tells the two apart. The reported index 0 is the position before the faulty spawn
             // is removed.
             auto& spawns = b.level->bigRound[0]->smallRound[1]->spawn;
             spawns.push_back(Spawn(2, 0));
             spawns[0]->characterSpawnScene = "Prefab/Nope";
         },
         {file + "level.bigRound[0].smallRound[1].spawn[0].characterSpawnScene: unknown scene "
                 "'Prefab/Nope'; spawn left out"},
         true,
         [](BattleConfig& b) {
             const auto& spawns = b.level->bigRound[0]->smallRound[1]->spawn;
             return spawns.size() == 1 && spawns[0]->weight == 2;
         }},
        {"a missing spawn",
         [](BattleConfig& b) { b.level->bigRound[1]->smallRound[0]->spawn.push_back(nullptr); },
         {file + "level.bigRound[1].smallRound[0].spawn[1]: missing; left out"},
         true,
         [](BattleConfig& b) { return b.level->bigRound[1]->smallRound[0]->spawn.size() == 1; }},
        {"big round without small rounds",
         [](BattleConfig& b) { b.level->bigRound[0]->smallRound.clear(); },
         {file + "level.bigRound[0].smallRound: expected at least one small round; big round "
                 "left out"},
         true,
         [](BattleConfig& b) { return b.level->bigRound.size() == 1; }},
        {"no big rounds",
         [](BattleConfig& b) { b.level->bigRound.clear(); },
         {file + "level.bigRound: expected at least one big round; the level cannot be played"},
         false,
         [](BattleConfig&) { return true; }},
        {"only empty big rounds",
         [](BattleConfig& b) { b.level->bigRound = {Big(0)}; },
         {file + "level.bigRound[0].smallRound: expected at least one small round; big round "
                 "left out",
          file + "level.bigRound: expected at least one big round; the level cannot be played"},
         false,
         [](BattleConfig& b) { return b.level->bigRound.empty(); }},
        {"no background",
         [](BattleConfig& b) { b.level->background = nullptr; },
         {file + "level.background: expected a BackgroundConfig; the level cannot be played"},
         false,
         [](BattleConfig&) { return true; }},
        {"no level",
         [](BattleConfig& b) { b.level = nullptr; },
         {file + "level: expected a LevelConfig; the level cannot be played"},
         false,
         [](BattleConfig&) { return true; }},
        {"a fault in a file of its own",
         [](BattleConfig& b) {
             // With a path of its own the spawn counts as a separate file, so the message names
             // that file and the field path starts anew with weight instead of level.bigRound.
             FirstSpawn(b).SetPath("Assets/Spawn/Normal.json");
             FirstSpawn(b).weight = -3;
         },
         {"Assets/Spawn/Normal.json: weight: expected at least 1, got -3; set to 1"},
         true,
         [](BattleConfig& b) { return FirstSpawn(b).weight == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Validate repairs the battle in place, so a battle reused from the previous case would
        // hide or add faults.
        std::shared_ptr<BattleConfig> battle = ValidBattle();
        c.spoil(*battle);
        ConfigReporter reporter("Assets/Level/Bad.json");
        std::vector<std::string> handled;
        reporter.SetHandler([&](const std::string& message) { handled.push_back(message); });

        EXPECT_EQ(battle->Validate(reporter, KnownScene), c.playable);
        EXPECT_EQ(reporter.Messages(), c.messages);
        // The handler must receive the same messages as the collected list, in the same order.
        EXPECT_EQ(handled, c.messages);
        EXPECT_TRUE(c.fixed(*battle));
    }
}

// Repairs have to be final: the weight goes from 0 to 1 and the lawn from 30 x 30 to 20 x 20, and
// a second pass over the same battle must find nothing more.
TEST(ConfigValidationTest, FixedLevelValidatesClean) {
    std::shared_ptr<BattleConfig> battle = ValidBattle();
    FirstSpawn(*battle).weight = 0;
    battle->level->background->gridNum = {30, 30};
    ConfigReporter first("Assets/Level/Bad.json");
    first.SetHandler({});
    ASSERT_TRUE(battle->Validate(first, KnownScene));
    // Makes sure the first pass did report something, since otherwise a silent second pass would
    // prove nothing.
    ASSERT_FALSE(first.Empty());

    ConfigReporter second("Assets/Level/Bad.json");
    second.SetHandler({});
    EXPECT_TRUE(battle->Validate(second, KnownScene));
    EXPECT_TRUE(second.Empty());
}

TEST(ConfigValidationTest, GroundRangeOfWrongLengthIsReportedAndKeepsItsDefault) {
    engine::TempDir dir;
    engine::ResourceLoader loader;
    config_test::RegisterAll(loader);
    loader.SetDataRoot(dir.Path().string());
    std::vector<std::string> messages;
    loader.SetErrorHandler([&](const std::string& message) { messages.push_back(message); });
    // The range holds three numbers where four are needed. It is written as a plain file because a
    // config built in memory cannot have a range of the wrong length.
    dir.Write("Assets/Background/Bad.json", R"({
        "type": "BackgroundConfig",
        "groundSet": [{"type": "GroundSetConfig", "gridRange": [0, 1, 2]}]
    })");

    // The bad field must not make the load fail: the background and its ground set are still
    // created, and only the range is passed over.
    const auto background = loader.Load<BackgroundConfig>("Assets/Background/Bad.json");
    ASSERT_NE(background, nullptr);
    ASSERT_EQ(background->groundSet.size(), 1u);
    EXPECT_EQ(background->groundSet[0]->gridRange, GroundSetConfig::GridRange{});
    // ElementsAre also fixes the number of messages, so one bad field must lead to exactly one
    // report.
    EXPECT_THAT(messages, ::testing::ElementsAre("Assets/Background/Bad.json: "
                                                 "groundSet[0].gridRange: expected [x, y, z, w] "
                                                 "whole numbers"));
}

}  // namespace
