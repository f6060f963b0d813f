/*
 * Drives projectile events from JSON text through the resource loader to the characters they hit.
 * Each test passes a list of event objects to Load, which wraps them in a config file and loads
 * it. The tests then fire a shot with that config, run the events by hand with null arguments, or
 * check what the loader reported.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ResourceLoader.h"
#include "game/Config/GameResourceTypes/GameResourceTypes.h"
#include "tests/engine/core/TempDir.h"
#include "tests/game/Projectile/ProjectileFixture.h"

namespace {

class ProjectileEventTest : public ProjectileFixture {
protected:
    ProjectileEventTest() {
        RegisterGameResources(loader.GetTypes());
        loader.SetDataRoot(dir.Path().string());
    }

    // The argument is one or more comma-separated JSON objects without brackets, since it is
    // spliced between "[" and "]}".
    std::shared_ptr<ProjectileSingleConfig> Load(const std::string& events) {
        dir.Write("Shot.json", R"({"type": "ProjectileSingleConfig", "name": "Mixed",
                                   "aoe": true, "aoeSpread": [2, 0], "event": [)" +
                                   events + "]}");
        return loader.Load<ProjectileSingleConfig>("Shot.json");
    }

    engine::TempDir dir;
    // Declared after dir, so it is destroyed first and its data root outlives it.
    engine::ResourceLoader loader;
};

TEST_F(ProjectileEventTest, EventsFromDataActOnDirectAndAreaVictims) {
    auto config = Load(R"({"type": "ProjectileEventDamageConfig", "num": 30},
                          {"type": "ProjectileEventAoeDamageConfig", "num": 5},
                          {"type": "ProjectileEventSlowConfig", "time": 2},
                          {"type": "ProjectileEventCharmConfig"})");
    ASSERT_NE(config, nullptr) << loader.LastError();
    ASSERT_EQ(config->event.size(), 4u);
    TestZombie* direct = Zombie("direct", 600, 2);
    TestZombie* beside = Zombie("beside", 650, 2);
    TestPlant* plant = Plant("plant", 580, 2);

    BattleProjectile* shot = Shoot(config, InLane(540, 2), {300, 0}, 2);
    // The hit is made by hand, so the result does not depend on the shot flying from x 540 to its
    // victim.
    shot->Hit(direct);
    Step();

    // 100 - 30: the 5 points of area damage are not added to the direct victim, while the
    // neighbour takes only those, 100 - 5.
    EXPECT_FLOAT_EQ(direct->instance->hp, 70.0f);
    EXPECT_FLOAT_EQ(beside->instance->hp, 95.0f);
    EXPECT_TRUE(direct->charm);
    EXPECT_TRUE(beside->charm);
    EXPECT_FLOAT_EQ(direct->animeScale, BattleCharacter::kBackFactor);
    EXPECT_FLOAT_EQ(beside->animeScale, BattleCharacter::kBackFactor);
    EXPECT_FLOAT_EQ(plant->instance->hp, 100.0f);  // same camp as the shot: not in the splash
}

TEST_F(ProjectileEventTest, EventsWithoutATargetDoNothing) {
    auto config = Load(R"({"type": "ProjectileEventDamageConfig", "num": 30},
                          {"type": "ProjectileEventAoeDamageConfig", "num": 5},
                          {"type": "ProjectileEventSlowConfig", "time": 2},
                          {"type": "ProjectileEventCharmConfig"})");
    ASSERT_NE(config, nullptr) << loader.LastError();
    // Nothing is asserted in the loop: each event passes by returning from a call with no
    // projectile, firer or target, as a direct and as an area strike.
    for (const auto& event : config->event) {
        event->Execute(nullptr, nullptr, nullptr, false);
        event->Execute(nullptr, nullptr, nullptr, true);
    }
}

TEST_F(ProjectileEventTest, UnknownEventKindIsReportedByName) {
    std::vector<std::string> messages;
    // Set before Load because the report comes during loading. The handler refers to the local
    // list, so the loader must report nothing after this test body ends.
    loader.SetErrorHandler([&](const std::string& message) { messages.push_back(message); });
    const auto config = Load(R"({"type": "ProjectileEventTeleportConfig"})");
    ASSERT_NE(config, nullptr);
    // The bad entry is dropped but the config around it still loads, with its name intact.
    EXPECT_TRUE(config->event.empty());
    EXPECT_EQ(config->name, "Mixed");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ProjectileEventTeleportConfig"), std::string::npos);
}

}  // namespace
