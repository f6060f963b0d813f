/*
 * Checks configs that work on a live battle or its objects: an event that changes battle
 * modifiers, a limit that counts the plants on the field, a ground template copied into a cell,
 * and a projectile pick that draws from the tree's random generator. The configs are filled in
 * code rather than loaded from data, then applied, and the result is read back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/BattleManager/BattleManager.h"
#include "game/Config/GroundSetConfig/GroundSetConfig.h"
#include "game/Config/LevelEventBattleManagerConfig/LevelEventBattleManagerConfig.h"
#include "game/Config/LevelLimitConfig/LevelLimitConfig.h"
#include "game/Config/ProjectileConfig/ProjectileConfig.h"
#include "game/GUI/BattleControl/PlantControl/PlantGridCell/PlantGridCell.h"
#include "tests/game/BattleManager/BattleFixture.h"

namespace {

// The configs that act on a running battle through the services.
class ConfigBattleTest : public BattleFixture {};

TEST_F(ConfigBattleTest, ModifierEventSetsOnlyWhatItHolds) {
    BattleManager& battle = Battle();
    battle.BattleInit();
    LevelEventBattleManagerConfig event;
    event.zombieHpScale = 2.5f;
    event.plantHpAdd = 0.0f;
    event.zombieDieCreateTombstone = true;
    event.tombstoneRoundCreateRange = engine::Vector2{2.0f, 4.0f};
    // Moved away from zero so that the event's 0.0 is seen to overwrite it: a held zero counts as
    // set, unlike a modifier left empty.
    battle.plantHpAdd = 30.0f;

    event.Execute();

    EXPECT_EQ(battle.zombieHpScale, 2.5f);
    EXPECT_EQ(battle.plantHpAdd, 0.0f);
    EXPECT_TRUE(battle.zombieDieCreateTombstone);
    EXPECT_EQ(battle.tombstoneRoundCreateRange, (engine::Vector2{2.0f, 4.0f}));
    // Untouched modifiers keep their start values.
    EXPECT_EQ(battle.plantHpScale, 1.0f);
    EXPECT_FALSE(battle.bungiPutZombie);
    EXPECT_EQ(battle.tombstoneRoundCreateNum, (engine::Vector2{3.0f, 4.0f}));
}

TEST_F(ConfigBattleTest, PlantNumLimitCountsThePlantsThatCount) {
    Add<TestPlant>({300, 200}, "a");
    Add<TestPlant>({400, 200}, "b");
    Add<TestPlant>({500, 200}, "uncounted")->instance->canRecordNum = false;
    LevelLimitConfig limit;
    limit.limitNum = 3;

    // Two plants count, the third being excluded by canRecordNum, so 2 + 1 = 3 fits the limit and
    // 2 + 2 = 4 does not.
    EXPECT_TRUE(limit.LimitTest(1));
    EXPECT_FALSE(limit.LimitTest(2));
}

TEST_F(ConfigBattleTest, GroundSetCopiesItsTemplateIntoACell) {
    GroundSetConfig ground;
    ground.cell->z = 20.0f;
    ground.cell->canMove = false;
    ground.cell->characterCarryDefaultPacket = std::make_shared<PacketConfig>();
    PlantGridCell cell;

    ground.CellSet(cell);

    EXPECT_EQ(cell.z, 20.0f);
    EXPECT_FALSE(cell.canMove);
    // The pointers are equal, so the cell shares the template's packet rather than getting a clone
    // of it.
    EXPECT_EQ(cell.characterCarryDefaultPacket, ground.cell->characterCarryDefaultPacket);
}

TEST_F(ConfigBattleTest, GetProjectileDrawsWithTheGamesGenerator) {
    ProjectileConfig config;
    for (int i = 0; i < 4; ++i)
        config.projectile.push_back(std::make_shared<ProjectileSingleConfig>());
    tree.GetRandom().Seed(11);
    engine::Random mirror(11);

    // Both generators start from seed 11, so the picks agree as long as the call without an
    // argument draws from the tree's generator. The entries have equal contents and are told apart
    // by pointer.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(config.GetProjectile(), config.GetProjectile(mirror));
}

}  // namespace
