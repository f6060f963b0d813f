/*
 * Checks when FireConponent fires and what the shots it makes look like at birth. Timing tests
 * step the battle and read shotTimes, filled through the fireReady signal: a timer runs up to
 * fireInterval, waits there for a target in reach and restarts from zero with the shot. The other
 * tests call ProjectileCreate or ProjectileCreatePos directly and look at position, lane, height,
 * target and log line. Shots come from a shared pool, so one test also checks that a reused shot
 * keeps nothing of its last flight.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "game/Component/General/FireConponent/FireConponent.h"
#include "tests/game/Projectile/ProjectileFixture.h"

namespace {

// A plant in lane 2 at x 400 with a fire component whose reach is its lane to x 1100, and a
// fire point 20 px ahead and 40 px up on its sprite group.
class FireConponentTest : public ProjectileFixture {
protected:
    // Wires the component by hand. The reach is 700 px wide around x 750, which gives 400 to 1100.
    // The marker hangs on the sprite group and not on the plant, so it rises with the group when
    // the plant stands higher.
    FireConponentTest() {
        shooter = Add<TestPlant>({400, Line(2)}, "shooter");
        shooter->gridPos = {1, 2};
        fire = shooter->CreateChild<FireConponent>();
        reach = fire->CreateChild<engine::Area2D>("CheckArea");
        reach->CreateShape<engine::RectangleShape>(engine::Vector2{700, 60});
        reach->SetGlobalPosition({750, Line(2) - 30});
        fire->checkArea = reach;
        marker = shooter->spriteGroup->CreateChild<engine::Node2D>("FirePos");
        marker->SetPosition({20, -40});
        fire->firePosMarker = marker;
        fire->projectileConfig = std::make_shared<ProjectileConfig>();
        fire->projectileConfig->projectile.push_back(Config());
        // Stores the battle time of each shot, so tests can check both how many there were and
        // when.
        fire->fireReady.Connect([this] { shotTimes.push_back(tree.GetTime()); });
    }

    TestPlant* shooter = nullptr;
    FireConponent* fire = nullptr;
    engine::Area2D* reach = nullptr;
    engine::Node2D* marker = nullptr;
    std::vector<double> shotTimes;
};

TEST_F(FireConponentTest, IntervalOneAtDoubleSpeedFiresEveryHalfSecond) {
    Zombie("z", 900, 2);
    shooter->animeScaleFactor = 2.0f;
    // The sixth shot is due at 3.0 s, frame 180. One more frame is far from the seventh at 3.5 s.
    Step(181);
    ASSERT_EQ(shotTimes.size(), 6u);
    for (std::size_t i = 0; i < shotTimes.size(); ++i)
        EXPECT_NEAR(shotTimes[i], 0.5 * static_cast<double>(i + 1), 1e-6) << i;
}

TEST_F(FireConponentTest, DueShotWaitsForATargetOnTheVisibleField) {
    // The reach goes on to 1100, so it is the edge of the visible field that holds the shot back:
    // 1050 is outside, 1049 inside.
    TestZombie* zombie = Zombie("z", 1050, 2);
    // Twice the interval. A timer that kept counting would save up a second shot and fire it right
    // after the first.
    Step(120);
    EXPECT_TRUE(shotTimes.empty());
    EXPECT_NEAR(fire->timer, fire->fireInterval, 1e-4f);  // never runs ahead
    zombie->SetGlobalPosition({1049, Line(2)});
    Step();
    ASSERT_EQ(shotTimes.size(), 1u);
    EXPECT_NEAR(fire->timer, 0.0f, 1e-4f);
}

TEST_F(FireConponentTest, StoppedOwnerHoldsTheTimerButADueShotStillFires) {
    // The timer must be full before the stop, because a stopped owner no longer advances it. The
    // waiting shot then needs a target and no more time.
    Step(60);  // due, no target
    shooter->Stop(10.0f);
    Zombie("z", 900, 2);
    Step();
    EXPECT_EQ(shotTimes.size(), 1u);
    Step(120);
    EXPECT_EQ(shotTimes.size(), 1u);
    EXPECT_NEAR(fire->timer, 0.0f, 1e-4f);
    // A stopped owner has no pace to divide by; the wait comes back unchanged instead of infinite.
    EXPECT_DOUBLE_EQ(fire->FireWaitTime(0.3), 0.3);  // finite while stopped
}

TEST_F(FireConponentTest, ZeroOrNegativeIntervalFiresAtMostOnceAFrame) {
    Zombie("z", 900, 2);
    // A timer is always due against such an interval, so firing until it is no longer due would
    // never end. One shot a frame is the cap: ten frames, ten shots.
    for (float interval : {0.0f, -1.0f}) {
        shotTimes.clear();
        fire->fireInterval = interval;
        Step(10);
        EXPECT_EQ(shotTimes.size(), 10u) << interval;
    }
}

TEST_F(FireConponentTest, WithoutReachNothingHappens) {
    Zombie("z", 900, 2);
    fire->checkArea = nullptr;
    Step(120);
    EXPECT_TRUE(shotTimes.empty());
    // Without a reach the timer does not even start, so the switch to checkGround below needs a
    // full second before its single shot.
    EXPECT_FLOAT_EQ(fire->timer, 0.0f);
    fire->checkGround = true;  // the whole field
    Step(61);
    EXPECT_EQ(shotTimes.size(), 1u);
}

TEST_F(FireConponentTest, FireWaitIsInOwnerTime) {
    fire->fireInterval = 2.0f;
    shooter->animeScaleFactor = 4.0f;
    Step();
    // The expected 0.25 s is 0.5 * 2 / 4: the interval of 2 stretches the wait and the factor of 4
    // shortens it. Dividing by the factor alone would give 0.125.
    EXPECT_DOUBLE_EQ(fire->FireWaitTime(0.5), 0.25);
}

TEST_F(FireConponentTest, ShotStartsAtTheFirePointWithLaneAndHeight) {
    shooter->zCell = 20.0f;
    Step();  // the sprite group now stands 20 px up
    fire->fireEveryLine = true;
    // The pair {5, 2} shifts the start, and -1 is added to the shooter's lane, 2 - 1 = 1.
    BattleProjectile* shot = fire->ProjectileCreate({300, 0}, CAMP::PLANT, {5, 2}, -1);
    ASSERT_NE(shot, nullptr);
    // Up is negative y: 40 px for the marker and 20 px for the raised sprite group.
    const engine::Vector2 firePoint{420, Line(2) - 60};
    EXPECT_EQ(shot->GetGlobalPosition(), firePoint + engine::Vector2(5, 2));
    EXPECT_EQ(shot->rememberPos, shot->GetGlobalPosition());
    EXPECT_EQ(shot->gridPos.y, 1);
    EXPECT_TRUE(shot->fireEveryLine);
    EXPECT_EQ(shot->fireCharacter.Get(), shooter);
    EXPECT_EQ(shot->velocity, (engine::Vector2{300, 0}));
    // 40 px over the sprite group, which stands 20 px up on its cell.
    EXPECT_FLOAT_EQ(shot->z, 60.0f);
    EXPECT_FLOAT_EQ(shot->shadowSprite->GetPosition().y, 20.0f + BattleProjectile::kShadowBelow);

    // A placed shot takes the given position as it stands: {5, 2} does not move it, and neither
    // the fire point nor the shooter's 20 px add to its height.
    BattleProjectile* placed = fire->ProjectileCreatePos({600, 200}, {300, 0}, CAMP::PLANT, {5, 2});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->GetGlobalPosition(), (engine::Vector2{600, 200}));
    EXPECT_EQ(placed->gridPos.y, 2);
    EXPECT_FLOAT_EQ(placed->z, 0.0f);
}

TEST_F(FireConponentTest, EveryShotIsLoggedWhileALogIsWritten) {
    // Fired before a log is set, so it must leave no line; two lines are expected for three shots.
    fire->ProjectileCreate({300, 0}, CAMP::PLANT);
    const std::string logPath = (userDir.Path() / "run.jsonl").string();
    engine::EventLog log;
    ASSERT_TRUE(log.Open(logPath));
    tree.SetEventLog(&log);
    ASSERT_TRUE(tree.IsLogging());
    fire->ProjectileCreate({300, 0}, CAMP::PLANT, {}, -1);
    fire->ProjectileCreatePos({600, 200}, {-300, 10}, CAMP::PLANT);
    // The log is local to this test, so the tree has to drop its pointer first. The file is read
    // while the log is still open, which requires each line to have been written out already.
    tree.SetEventLog(nullptr);
    EXPECT_FALSE(tree.IsLogging());

    std::ifstream in(logPath);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    const engine::Vector2 firePoint{420, Line(2) - 40};
    const std::vector<nlohmann::json> want{{{"kind", "shooter"},
                                            {"projectile", "Pea"},
                                            {"lane", 1},
                                            {"x", firePoint.x},
                                            {"y", firePoint.y},
                                            {"vx", 300.0},
                                            {"vy", 0.0}},
                                           {{"kind", "shooter"},
                                            {"projectile", "Pea"},
                                            {"lane", 2},
                                            {"x", 600.0},
                                            {"y", 200.0},
                                            {"vx", -300.0},
                                            {"vy", 10.0}}};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(lines[i]["event"], "shot");
        // Compares just the listed keys, so a log line may carry more fields.
        for (const auto& [key, value] : want[i].items())
            EXPECT_EQ(lines[i][key], value) << i << " " << key;
    }
}

TEST_F(FireConponentTest, PlacedShotStartsAtItsLanesGroundHeightWhateverItsLastFlight) {
    // Gives the pool a shot with height left over from its flight, which the placed shots below
    // may then reuse.
    BattleProjectile* high = fire->ProjectileCreate({300, 0}, CAMP::PLANT);
    ASSERT_NE(high, nullptr);
    EXPECT_GT(high->z, 0.0f);
    high->Over();
    Step(10);  // back in the pool
    const engine::Vector2i raised{4, 2};
    Battle().GetGridCell(raised).z = 40.0f;
    const engine::Vector2 onRaised{Battle().GetCellPos(raised).x, Line(2) - 30.0f};
    // One spot over the cell raised to 40 and one over flat ground. A height kept from the earlier
    // shot would fit neither, and one below the ground would end the shot in its first frame.
    for (const auto& [x, ground] : {std::pair{onRaised.x, 40.0f}, std::pair{900.0f, 0.0f}}) {
        BattleProjectile* placed =
            fire->ProjectileCreatePos({x, Line(2) - 30.0f}, {300, 0}, CAMP::PLANT);
        ASSERT_NE(placed, nullptr);
        EXPECT_FLOAT_EQ(placed->z, ground) << x;
        Step();
        EXPECT_FALSE(placed->hitOver) << "struck the ground at once at " << x;
        placed->Over();
        Step(10);
    }
}

TEST_F(FireConponentTest, LobTakesTheNearestTargetInReach) {
    fire->projectileConfig->projectile = {Config([](auto& c) { c.missile = true; })};
    // Added before the near one, so taking the first zombie found would fail. The one at 650 is
    // nearer still, but stands in lane 4 outside the reach.
    Zombie("far", 900, 2);
    TestZombie* near = Zombie("near", 700, 2);
    Zombie("outside", 650, 4);
    BattleProjectile* shot = fire->ProjectileCreate({300, 0}, CAMP::PLANT);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->missileTarget.Get(), near);
}

TEST_F(FireConponentTest, MissingProjectileIsReportedAndMakesNoShot) {
    fire->projectileConfig->projectile.clear();
    testing::internal::CaptureStderr();
    EXPECT_EQ(fire->ProjectileCreate({300, 0}, CAMP::PLANT), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("no projectile"), std::string::npos);
    // The failure must come before a pooled shot is taken out, or that shot would stay out for
    // good.
    EXPECT_EQ(ObjectManager::Get().OutCount(), 0u);
}

}  // namespace
