/*
 * Covers the values BattleManager holds itself: its defaults, what BattleInit resets between
 * battles, and the list of named limits. Limits are shared objects looked up by name and by
 * position among those of the same name, and ChangeLimit uses that same lookup to choose between
 * appending and updating. The tests therefore often compare pointers, to tell the same object from
 * an equal one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/game/BattleManager/BattleFixture.h"

namespace {

// Returns a shared pointer, so a test can keep its own handle and see later changes that the
// manager makes to the object.
std::shared_ptr<LevelLimitConfig> MakeLimit(std::string name, int num) {
    auto limit = std::make_shared<LevelLimitConfig>();
    limit->limitName = std::move(name);
    limit->limitNum = num;
    return limit;
}

using BattleManagerStateTest = BattleFixture;

TEST_F(BattleManagerStateTest, StartsWithItsDocumentedValues) {
    // A separate object, not the shared manager behind Battle(), so nothing the fixture or another
    // test has set can show up here.
    const BattleManager fresh;
    EXPECT_FALSE(fresh.battleStart);
    EXPECT_EQ(fresh.battleDifficult, 1);
    EXPECT_TRUE(fresh.sunAutomaticCollect);
    EXPECT_EQ(fresh.bungiPutZombieRange, (engine::Vector2{6, 8}));
    EXPECT_EQ(fresh.tombstoneRoundCreateRange, (engine::Vector2{5, 8}));
    EXPECT_EQ(fresh.tombstoneRoundCreateNum, (engine::Vector2{3, 4}));
    EXPECT_EQ(fresh.plantHpScale, 1.0f);
    EXPECT_EQ(fresh.zombieAnimeScale, 1.0f);
    EXPECT_EQ(fresh.GetPlantControl(), nullptr);
}

// Each field first gets a value that differs from its default. A reset field then proves that
// BattleInit wrote it, and a kept one that BattleInit left it alone: battleDifficult must stay 3
// and not return to 1.
TEST_F(BattleManagerStateTest, BattleInitResetsThePerBattleStateOnly) {
    BattleManager& b = Battle();
    auto config = std::make_shared<BattleConfig>();
    auto debuff = std::make_shared<LevelDebuffConfig>();
    b.currentBattleConfig = config;
    b.battleStart = true;
    b.battleDifficult = 3;
    // The debuff list outlives BattleInit, unlike limit, addSpawn and seedBankAddPacket, and must
    // still hold this very object.
    b.debuff = {debuff};
    b.sunAutomaticCollect = false;
    b.limit = {MakeLimit("PlantNum", 3)};
    b.addSpawn = {std::make_shared<SpawnConfig>()};
    b.seedBankAddPacket = {std::make_shared<PacketConfig>()};
    b.plantHpScale = 2.0f;
    b.plantHpAdd = 5.0f;
    b.plantAnimeScale = 0.5f;
    b.zombieDropSun = 25.0f;
    b.zombieDropExp = 10.0f;
    b.zombieHpAdd = 50.0f;
    b.zombieHpScale = 3.0f;
    b.zombieDieCreateTombstone = true;
    b.zombieAnimeScale = 2.0f;
    b.bungiPutZombie = true;
    b.bungiPutZombieRange = {1, 2};
    b.tombstoneRoundCreate = true;
    b.tombstoneRoundCreateRange = {0, 1};
    b.tombstoneRoundCreateNum = {7, 9};

    b.BattleInit();

    // Fields of different types share one table by hiding each comparison in a function. The
    // functions capture by reference and read the manager in the loop below, after the reset; the
    // field name in the message tells which one failed.
    struct Case {
        const char* field;
        std::function<bool()> holds;
    };
    const std::vector<Case> cases = {
        {"currentBattleControl kept", [&] { return b.currentBattleControl == control; }},
        {"currentBattleConfig kept", [&] { return b.currentBattleConfig == config; }},
        {"battleStart kept", [&] { return b.battleStart; }},
        {"battleDifficult kept", [&] { return b.battleDifficult == 3; }},
        {"debuff kept", [&] { return b.debuff.size() == 1 && b.debuff[0] == debuff; }},
        {"sunAutomaticCollect kept", [&] { return !b.sunAutomaticCollect; }},
        {"limit emptied", [&] { return b.limit.empty(); }},
        {"addSpawn emptied", [&] { return b.addSpawn.empty(); }},
        {"seedBankAddPacket emptied", [&] { return b.seedBankAddPacket.empty(); }},
        {"plantHpScale 1", [&] { return b.plantHpScale == 1.0f; }},
        {"plantHpAdd 0", [&] { return b.plantHpAdd == 0.0f; }},
        {"plantAnimeScale 1", [&] { return b.plantAnimeScale == 1.0f; }},
        {"zombieDropSun 0", [&] { return b.zombieDropSun == 0.0f; }},
        {"zombieDropExp 0", [&] { return b.zombieDropExp == 0.0f; }},
        {"zombieHpAdd 0", [&] { return b.zombieHpAdd == 0.0f; }},
        {"zombieHpScale 1", [&] { return b.zombieHpScale == 1.0f; }},
        {"zombieDieCreateTombstone off", [&] { return !b.zombieDieCreateTombstone; }},
        {"zombieAnimeScale 1", [&] { return b.zombieAnimeScale == 1.0f; }},
        {"bungiPutZombie off", [&] { return !b.bungiPutZombie; }},
        {"bungiPutZombieRange (6, 8)",
         [&] {
             return b.bungiPutZombieRange == engine::Vector2{6, 8};
         }},
        {"tombstoneRoundCreate off", [&] { return !b.tombstoneRoundCreate; }},
        {"tombstoneRoundCreateRange (5, 8)",
         [&] {
             return b.tombstoneRoundCreateRange == engine::Vector2{5, 8};
         }},
        {"tombstoneRoundCreateNum (3, 4)",
         [&] {
             return b.tombstoneRoundCreateNum == engine::Vector2{3, 4};
         }},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.holds()) << c.field;
}

// The index counts matches, not places in the list: plantB is third overall but has index 1 among
// the "PlantNum" limits. An index past the last match gives null, even if the name exists.
TEST_F(BattleManagerStateTest, GetLimitCountsOnlyLimitsOfThatName) {
    auto plantA = MakeLimit("PlantNum", 10);
    auto other = MakeLimit("SunNum", 3);
    auto plantB = MakeLimit("PlantNum", 20);
    Battle().limit = {plantA, other, plantB};

    EXPECT_EQ(Battle().GetLimit("PlantNum"), plantA);
    EXPECT_EQ(Battle().GetLimit("PlantNum", 1), plantB);
    EXPECT_EQ(Battle().GetLimit("PlantNum", 2), nullptr);
    EXPECT_EQ(Battle().GetLimit("SunNum"), other);
    EXPECT_EQ(Battle().GetLimit("SunNum", 1), nullptr);
    EXPECT_TRUE(Battle().HasLimit("SunNum"));
    EXPECT_FALSE(Battle().HasLimit("ZombieNum"));
}

TEST_F(BattleManagerStateTest, ChangeLimitAppendsTheGivenObjectOrMergesIntoTheFoundOne) {
    auto first = MakeLimit("PlantNum", 10);
    // No limit of that name exists yet, so the given object itself is stored, not a copy.
    Battle().ChangeLimit(first);
    ASSERT_EQ(Battle().limit.size(), 1u);
    EXPECT_EQ(Battle().limit[0], first);
    EXPECT_EQ(Battle().GetLimit("PlantNum", 1), nullptr);

    // Index 0 is found now, so the new number replaces the old one in the stored object: 10
    // becomes 4, not 14. The list doesn't grow, and first sees the change because it points to
    // that object.
    Battle().ChangeLimit(MakeLimit("PlantNum", 4));
    ASSERT_EQ(Battle().limit.size(), 1u);
    EXPECT_EQ(first->limitNum, 4);

    auto second = MakeLimit("PlantNum", 6);
    // There is no second "PlantNum" yet, so asking for index 1 appends this object instead of
    // merging it into the first.
    Battle().ChangeLimit(second, 1);
    ASSERT_EQ(Battle().limit.size(), 2u);
    EXPECT_EQ(Battle().limit[1], second);

    // A null limit is ignored and leaves the list as it was.
    Battle().ChangeLimit(nullptr);
    EXPECT_EQ(Battle().limit.size(), 2u);
}

}  // namespace
