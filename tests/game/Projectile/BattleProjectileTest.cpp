/*
 * Projectiles are fired at named characters, and the order and kind of their strikes are compared
 * with what their config asks for. Shoot covers the common setup; tests that need a lob target or
 * a special lane take a projectile with Pop, fill in its fields and then call Init. A flight runs
 * by stepping frames until hitOver is set, after which the projectile goes back to the pool a
 * tenth of a second later and may be handed out again. Recorded strikes and splash counts add up
 * across a test, so loops clear the first and take differences of the second. Later tests cover
 * pool reuse, conversion in flight, sounds and splash scenes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/AudioManager/AudioManager.h"
#include "game/Projectile/ProjectileSplash/ProjectileSplash.h"
#include "tests/game/Projectile/ProjectileFixture.h"

namespace {

using Kind = engine::RecordingAudioBackend::Entry::Kind;

class BattleProjectileTest : public ProjectileFixture {
protected:
    // Steps until the flight ends; false when it is still going after `frames`.
    bool StepUntilOver(BattleProjectile* projectile, int frames = 240) {
        // Checks hitOver before each step, so a shot that has already ended costs no frame. The
        // default of 240 frames is four seconds.
        for (int i = 0; i < frames && !projectile->hitOver; ++i)
            Step();
        return projectile->hitOver;
    }
};

TEST_F(BattleProjectileTest, StrikesFollowTheConfig) {
    struct Case {
        const char* name;
        std::function<void(ProjectileSingleConfig&)> tweak;
        // Zombies in lane 2 at these x, named z0, z1, ...
        std::vector<float> lane2;
        // A zombie "up" in lane 1 at x 600, in reach of a splash two lanes high.
        bool up;
        // In the order they must happen: the target's name, whether the splash struck it, and the
        // firer's name, with "null" for none.
        std::vector<ProjectileStrike> strikes;
        std::size_t splashes;
        bool over;
    };
    const std::vector<Case> cases = {
        {"plain", {}, {600, 700}, false, {{"z0", false, "null"}}, 1, true},
        {"area",
         [](auto& c) {
             // Here the splash leaves out z0, the direct victim; the piercing case with area
             // further down expects it to be struck twice.
             c.aoe = true;
             c.aoeSpread = {0, 1};
         },
         {600, 630},
         true,
         {{"z0", false, "null"}, {"z1", true, "null"}, {"up", true, "null"}},
         1,
         true},
        {"pierce unlimited",
         [](auto& c) { c.penetrate = true; },
         {500, 600, 700, 800},
         false,
         {{"z0", false, "null"},
          {"z1", false, "null"},
          {"z2", false, "null"},
          {"z3", false, "null"}},
         4,
         false},
        {"pierce three",
         [](auto& c) {
             // Four zombies stand in the way, so the shot has to end on the third and leave z3
             // alone.
             c.penetrate = true;
             c.penetrateNum = 3;
         },
         {500, 600, 700, 800},
         false,
         {{"z0", false, "null"}, {"z1", false, "null"}, {"z2", false, "null"}},
         3,
         true},
        {"pierce with no chance to go on",
         [](auto& c) {
             // With a chance of zero the shot ends on its first strike, although it may pierce.
             c.penetrate = true;
             c.penetratePercentage = 0.0f;
         },
         {500, 600},
         false,
         {{"z0", false, "null"}},
         1,
         true},
        {"pierce with area, direct victim struck again by the splash",
         [](auto& c) {
             c.penetrate = true;
             c.penetrateNum = 1;
             c.aoe = true;
         },
         {600},
         false,
         {{"z0", false, "null"}, {"z0", true, "null"}},
         2,
         true},
        {"rolling never ends on a strike",
         [](auto& c) { c.bowling = true; },
         {600},
         false,
         {{"z0", false, "null"}},
         1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strikes.clear();
        // The step afterwards gives the cleared zombies a frame to go before new ones with the
        // same names appear.
        BattleManager::Get().ClearZombie();
        Step();
        // The count runs on through the whole test, so each case compares against its own starting
        // value.
        const std::size_t playsBefore = SplashPlays();
        for (std::size_t i = 0; i < c.lane2.size(); ++i)
            Zombie(std::string("z") + std::to_string(i), c.lane2[i], 2);
        if (c.up)
            Zombie("up", 600, 1);
        // 50 frames at 600 px/s cover 500 px, so a shot that is not stopped gets from x 420 to
        // about 920, beyond the last zombie at 800.
        BattleProjectile* shot = Shoot(Config(c.tweak), InLane(420, 2), {600, 0}, 2);
        Step(50);  // 500 px: past every zombie

        EXPECT_EQ(strikes, c.strikes);
        EXPECT_EQ(SplashPlays() - playsBefore, c.splashes);
        EXPECT_EQ(shot->hitOver, c.over);
        // Unlimited piercing and rolling shots are still flying here. They are ended by hand so
        // that they cannot strike the next case's zombies.
        if (!shot->hitOver)
            shot->Over();
        // Ten frames are longer than the tenth of a second a projectile waits before it returns to
        // the pool.
        Step(10);
    }
}

TEST_F(BattleProjectileTest, EndedFlightGoesBackToThePoolATenthLater) {
    Zombie("z0", 600, 2);
    BattleProjectile* shot = Shoot(Config(), InLane(560, 2), {300, 0}, 2);
    ASSERT_TRUE(StepUntilOver(shot));
    EXPECT_FALSE(shot->IsVisible());
    // An ended shot is hidden and moved to the origin at once, before it is back in the pool.
    EXPECT_EQ(shot->GetGlobalPosition(), (engine::Vector2{0, 0}));
    // Four frames are 0.067 s, short of the 0.1 s delay; the two more below make up 0.1 s.
    Step(4);
    EXPECT_FALSE(Pooled(shot));
    Step(2);
    EXPECT_TRUE(Pooled(shot));
    EXPECT_EQ(strikes.size(), 1u);
}

TEST_F(BattleProjectileTest, HitTestsSkipFirerOtherLanesInvincibleAndSameCamp) {
    TestPlant* firer = Plant("firer", 500, 2);
    firer->camp = CAMP::ZOMBIE;  // would pass the camp test but for being the firer
    // It stands in lane 2 but its gridPos says lane 3, so this shows that the lane test goes by
    // gridPos and not by where the body is.
    Zombie("otherLane", 540, 2)->gridPos.y = 3;
    Zombie("invincible", 580, 2)->processMode = BattleCharacter::PROCESS::INVINCIBLE;
    Plant("ownCamp", 620, 2);
    Zombie("target", 700, 2)->instance->nearDie = true;  // near death does not protect
    // Starting at x 470, the shot has to pass the four at 500, 540, 580 and 620 before it reaches
    // the target at 700.
    BattleProjectile* shot = Shoot(Config(), InLane(470, 2), {300, 0}, 2, firer);
    ASSERT_TRUE(StepUntilOver(shot));
    EXPECT_EQ(strikes, (std::vector<ProjectileStrike>{{"target", false, "firer"}}));
}

TEST_F(BattleProjectileTest, CheckModeChoosesTheCampsStruck) {
    struct Case {
        ProjectileSingleConfig::CHECKMODE mode;
        std::string first;
    };
    // The plant stands nearer at x 600, so OTHERCAMP has to fly through it to the zombie at 700,
    // while ALLCAMP stops at the plant.
    for (const Case& c : std::vector<Case>{{ProjectileSingleConfig::CHECKMODE::OTHERCAMP, "zombie"},
                                           {ProjectileSingleConfig::CHECKMODE::SELFCAMP, "plant"},
                                           {ProjectileSingleConfig::CHECKMODE::ALLCAMP, "plant"}}) {
        strikes.clear();
        // Characters of both camps are placed anew in each round, so both have to go, not just the
        // zombies.
        BattleManager::Get().ClearCharacter();
        Step();
        Plant("plant", 600, 2);
        Zombie("zombie", 700, 2);
        BattleProjectile* shot =
            Shoot(Config([&](auto& cfg) { cfg.checkMode = c.mode; }), InLane(560, 2), {300, 0}, 2);
        ASSERT_TRUE(StepUntilOver(shot));
        ASSERT_EQ(strikes.size(), 1u);
        EXPECT_EQ(strikes[0].target, c.first);
    }
}

TEST_F(BattleProjectileTest, FireEveryLineStrikesOtherLanes) {
    Zombie("z", 600, 2);
    BattleProjectile* shot = Pop();
    shot->SetGlobalPosition(InLane(560, 2));
    // The shot's lane is 0 while its body flies through lane 2, so the lane test would reject the
    // zombie if fireEveryLine were off.
    shot->gridPos.y = 0;
    shot->fireEveryLine = true;
    shot->Init(nullptr, CAMP::PLANT, Config(), {300, 0});
    ASSERT_TRUE(StepUntilOver(shot));
    EXPECT_EQ(strikes.size(), 1u);
}

TEST_F(BattleProjectileTest, RollingShotDeflectsByTheLaneItLastStruck) {
    struct Case {
        const char* name;
        // The lane struck before this hit, with -1 for none.
        int savedLine;
        float vy;
        float expected;  // 0: either +/- bowlingYSpeed
    };
    // The lanes run from 0 to 4. A straight shot gets a vertical speed of 200, while one already
    // moving up or down keeps its speed of 100 and changes direction at most.
    const std::vector<Case> cases = {
        {"straight shot turns either way", -1, 0.0f, 0.0f},
        {"last lane sends it up", 4, 100.0f, -100.0f},
        {"a middle lane sends it down", 2, -100.0f, 100.0f},
        {"no lane sends it down", -1, -100.0f, 100.0f},
        {"lane 0 reverses it", 0, 100.0f, -100.0f},
    };
    // No frame is stepped in this test: Hit is called directly, so the positions play no part in
    // finding the victim.
    TestZombie* victim = Zombie("victim", 1000, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleProjectile* shot =
            Shoot(Config([](auto& cfg) { cfg.bowling = true; }), {1100, 300}, {300, c.vy}, 1);
        // Set by hand to stand for an earlier strike. Hit chooses the new direction from it and
        // then overwrites it with the victim's lane, 3.
        shot->bowlingSaveLine = c.savedLine;
        shot->Hit(victim);
        if (c.expected == 0.0f)
            EXPECT_FLOAT_EQ(std::fabs(shot->velocity.y), 200.0f);
        else
            EXPECT_FLOAT_EQ(shot->velocity.y, c.expected);
        EXPECT_EQ(shot->bowlingSaveLine, 3);
        shot->Hit(victim);  // already struck: nothing
        EXPECT_FALSE(shot->hitOver);
        shot->Over();
    }
    // One strike per case, although Hit was called twice on each shot.
    EXPECT_EQ(strikes.size(), cases.size());
}

TEST_F(BattleProjectileTest, BoundsEndAShotOnlyBeyondThem) {
    struct Case {
        engine::Vector2 pos;
        bool ends;
    };
    // The shots do not move, so one step judges the position alone. Sitting exactly on y 800 or y
    // -200 still counts as inside; half a pixel below or one pixel above does not.
    for (const Case& c : std::vector<Case>{{{1600, 300}, true},
                                           {{1200, 300}, false},
                                           {{500, 800}, false},
                                           {{500, 800.5f}, true},
                                           {{-0.5f, 300}, true},
                                           {{500, -200}, false},
                                           {{500, -201}, true}}) {
        SCOPED_TRACE(testing::Message() << c.pos.x << ", " << c.pos.y);
        BattleProjectile* shot = Shoot(Config(), c.pos, {0, 0}, 2);
        Step();
        EXPECT_EQ(shot->hitOver, c.ends);
        EXPECT_EQ(strikes.size(), 0u);
        // Runs for both outcomes, so Over is also called on shots that have already ended.
        shot->Over();
    }
}

TEST_F(BattleProjectileTest, ShotFacesItsFlight) {
    EXPECT_EQ(Shoot(Config(), {500, 300}, {300, 0}, 2)->GetScale().x, 1.0f);
    // Only a positive horizontal speed faces right; a shot flying straight down has x speed 0 and
    // is turned like one going left.
    EXPECT_EQ(Shoot(Config(), {500, 300}, {0, 100}, 2)->GetScale().x, -1.0f);
    EXPECT_EQ(Shoot(Config(), {500, 300}, {-300, 0}, 2)->GetScale().x, -1.0f);
}

TEST_F(BattleProjectileTest, HomingWaitsForItsDelayThenStrikesATargetItAlreadyOverlaps) {
    Zombie("z", 600, 2);
    // The shot rests on the zombie from the start, so the overlap begins before homing is ready.
    // Waiting for a fresh overlap afterwards would miss it for good.
    BattleProjectile* shot = Shoot(Config([](auto& c) {
                                       c.track = true;
                                       c.trackDelay = 0.5f;
                                   }),
                                   InLane(600, 2), {0, 0}, 2);
    Step(24);  // 0.4 s
    EXPECT_FALSE(shot->trackReady);
    EXPECT_TRUE(strikes.empty());
    // 24 + 12 frames are 0.6 s, past the 0.5 s delay.
    Step(12);
    EXPECT_TRUE(shot->trackReady);
    EXPECT_EQ(strikes, (std::vector<ProjectileStrike>{{"z", false, "null"}}));
    EXPECT_TRUE(shot->hitOver);
}

TEST_F(BattleProjectileTest, HomingDropsACharmedTargetAndTakesTheNextNearest) {
    // From x 300 in lane 2 both zombies are two lanes away, so the distance in x decides: 300 px
    // against 600 px.
    TestZombie* near = Zombie("near", 600, 0);
    TestZombie* far = Zombie("far", 900, 4);
    BattleProjectile* shot =
        Shoot(Config([](auto& c) { c.track = true; }), InLane(300, 2), {200, 0}, 2);
    Step(2);
    EXPECT_EQ(shot->trackTarget.Get(), near);
    near->Charm();
    Step(3);
    EXPECT_EQ(shot->trackTarget.Get(), far);
    // Turning towards the new target changes the direction alone; the speed stays at 200.
    EXPECT_NEAR(shot->velocity.Length(), 200.0f, 0.01f);
    EXPECT_GT(shot->velocity.y, 0.0f);  // lane 4 is below
    ASSERT_TRUE(StepUntilOver(shot));
    EXPECT_EQ(strikes, (std::vector<ProjectileStrike>{{"far", false, "null"}}));
}

TEST_F(BattleProjectileTest, LobFliesToItsTargetsLaneAndStrikesOnlyIt) {
    TestPlant* lobber = Plant("lobber", 400, 1);
    // Stands in the target's lane between the start and the landing point, so a lob that struck
    // what it passes over would hit this one first.
    Zombie("passer", 550, 3);
    TestZombie* target = Zombie("target", 700, 3);
    BattleProjectile* shot = Pop();
    // The target has to be set before Init, which works out the landing point and the speed
    // between lanes from it.
    shot->missileTarget = target;
    const engine::Vector2 start{400, Line(1) - 40};
    shot->SetGlobalPosition(start);
    shot->rememberPos = start;
    shot->gridPos.y = 1;
    auto config = Config([](auto& c) {
        c.missile = true;
        c.missileMaxHigh = 100.0f;
    });
    shot->Init(lobber, CAMP::PLANT, config, {300, 0}, -40.0f, 40.0f);

    // The landing point lies 10 px short of the target at 700, which leaves 690 - 400 = 290 px to
    // fly.
    EXPECT_EQ(shot->missileTargePos, (engine::Vector2{690, Line(3)}));
    EXPECT_FLOAT_EQ(shot->missileLong, 290.0f);
    // At 300 px/s the flight lasts 290 / 300, about 0.97 s, and the drop from lane 1 to lane 3 is
    // spread over that time.
    EXPECT_FLOAT_EQ(shot->velocity.y, (Line(3) - Line(1)) / (290.0f / 300.0f));
    EXPECT_FLOAT_EQ(shot->z, 40.0f);
    // 30 frames cover 150 of the 290 px. With a maximum height of 100, the sprite must then be
    // more than 90 px above the start.
    Step(30);  // half way: the arc is at its top
    EXPECT_LT(shot->projectileSprite->GetGlobalPosition().y, shot->rememberPos.y - 90.0f);
    ASSERT_TRUE(StepUntilOver(shot));
    EXPECT_EQ(strikes, (std::vector<ProjectileStrike>{{"target", false, "lobber"}}));
}

TEST_F(BattleProjectileTest, LobAlwaysLands) {
    struct Case {
        const char* name;
        engine::Vector2 velocity;
        float targetX;  // < 0: no target
        // Leaves some slack over the flight: the right edge at 1200 is 300 px away, or 60 frames
        // at 5 px each, and the left edge is 900 px away, or 180 frames. The last two cases have
        // no way to fly forward to a target and must land in the first frame.
        int maxFrames;
        bool pierce;
    };
    const std::vector<Case> cases = {
        {"to the right edge", {300, 0}, -1, 90, false},
        {"piercing, to the right edge", {300, 0}, -1, 90, true},
        {"to the left edge", {-300, 0}, -1, 200, false},
        {"target behind", {300, 0}, 300, 1, false},
        {"no horizontal speed", {0, 0}, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BattleManager::Get().ClearZombie();
        Step();
        const std::size_t playsBefore = SplashPlays();
        BattleProjectile* shot = Pop();
        if (c.targetX >= 0)
            shot->missileTarget = Zombie("target", c.targetX, 2);
        const engine::Vector2 start{900, Line(2) - 40};
        shot->SetGlobalPosition(start);
        shot->rememberPos = start;
        shot->gridPos.y = 2;
        shot->Init(nullptr, CAMP::PLANT, Config([&](auto& cfg) {
                       cfg.missile = true;
                       cfg.penetrate = c.pierce;
                   }),
                   c.velocity, -40.0f, 40.0f);
        float lastX = start.x;
        for (int i = 0; i < c.maxFrames && !shot->hitOver; ++i) {
            // Read before the step, because an ended shot is moved to the origin and its last
            // place in flight would be lost.
            lastX = shot->GetGlobalPosition().x;
            Step();
        }
        EXPECT_TRUE(shot->hitOver);
        // A piercing lob also lands once, with a single splash.
        EXPECT_EQ(SplashPlays() - playsBefore, 1u);
        if (c.velocity.x > 0 && c.targetX < 0) {
            // One frame covers 5 px, so the last position before landing may be up to 5 px short
            // of the edge at 1200.
            EXPECT_GE(lastX, 1195.0f);
        }
        if (c.velocity.x < 0) {
            EXPECT_LE(lastX, 5.0f);
        }
        Step(10);
    }
}

TEST_F(BattleProjectileTest, BoomerangTurnsRoundAndFliesBack) {
    BattleProjectile* shot = Shoot(Config([](auto& c) {
                                       c.boomerang = true;
                                       c.boomerangTime = 1.0f;
                                   }),
                                   {400, 300}, {300, 0}, 2);
    // Half of boomerangTime: the speed has fallen from 300 to about 0. An even change over the
    // second would reach only about x 475 by now, so the limit of 480 asks for a curve that keeps
    // its speed longer at first.
    Step(30);
    EXPECT_GT(shot->GetGlobalPosition().x, 480.0f);
    EXPECT_NEAR(shot->velocity.x, 0.0f, 20.0f);
    // At the full second the speed is reversed, and the way out and the way back cancel, which
    // brings the shot near x 400 again.
    Step(30);
    EXPECT_NEAR(shot->velocity.x, -300.0f, 1.0f);
    EXPECT_NEAR(shot->GetGlobalPosition().x, 400.0f, 10.0f);
    // The turn is over, so the speed holds at -300 and 30 more frames take it about 150 px further
    // left, to about x 250.
    Step(30);
    EXPECT_NEAR(shot->velocity.x, -300.0f, 0.01f);
    EXPECT_LT(shot->GetGlobalPosition().x, 260.0f);
}

TEST_F(BattleProjectileTest, RaisedGroundEndsEveryMode) {
    struct Case {
        const char* name;
        std::function<void(ProjectileSingleConfig&)> tweak;
        // Piercing shots record a strike without a target when the ground stops them, shown as
        // "null".
        std::vector<ProjectileStrike> strikes;
        // Rolling shots end on the ground without a splash; the other modes play one.
        std::size_t splashes;
    };
    const std::vector<Case> cases = {
        {"plain", {}, {}, 1},
        {"piercing", [](auto& c) { c.penetrate = true; }, {{"null", false, "null"}}, 1},
        {"rolling", [](auto& c) { c.bowling = true; }, {}, 0},
        {"homing",
         [](auto& c) {
             // The delay of one second keeps homing out of the ten frames this case may take.
             c.track = true;
             c.trackDelay = 1.0f;
         },
         {},
         1},
        {"lob", [](auto& c) { c.missile = true; }, {}, 1},
        {"plain with area",
         [](auto& c) {
             c.aoe = true;
             c.aoeSpread = {1, 0};
         },
         {{"beside", true, "null"}},
         1},
    };
    // The grid is indexed by column and then by lane.
    plantControl->grid[4][2].z = 50.0f;  // column 4 spans x 576 .. 656
    Zombie("beside", 560, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        strikes.clear();
        const std::size_t playsBefore = SplashPlays();
        // Over the zombie's head: 20 px high, so only the splash can reach it.
        BattleProjectile* shot = Shoot(Config(c.tweak), InLane(565, 2) - engine::Vector2{0, 60},
                                       {300, 0}, 2, nullptr, -20.0f);
        // At 5 px per frame the shot gets from x 565 into column 4 within three frames, so ten are
        // plenty. It flies 20 high and the ground there is 50.
        ASSERT_TRUE(StepUntilOver(shot, 10));
        EXPECT_EQ(shot->gridPos.x, 4);
        EXPECT_EQ(strikes, c.strikes);
        EXPECT_EQ(SplashPlays() - playsBefore, c.splashes);
        Step(10);
    }
}

TEST_F(BattleProjectileTest, ReusedProjectileCarriesNothingOver) {
    TestZombie* target = Zombie("target", 700, 3);
    BattleProjectile* first = Pop();
    first->missileTarget = target;
    first->SetGlobalPosition({400, 300});
    first->rememberPos = {400, 300};
    first->gridPos.y = 3;
    // Turns on many settings at once, so that the first flight leaves its mark on as many parts of
    // the projectile as it can.
    first->Init(nullptr, CAMP::PLANT, Config([](auto& c) {
                    c.missile = true;
                    c.boomerang = true;
                    c.track = true;
                    c.trackDelay = 0.5f;
                    c.rotate = true;
                    c.rotateScale = 3.0f;
                    c.aoe = true;
                    c.aoeSpread = {2, 2};
                }),
                {300, 0}, -30.0f, 40.0f);
    // A few frames of flight change height, rotation and sprite position before the shot is ended
    // and returned.
    Step(5);
    first->Over();
    Step(10);
    ASSERT_TRUE(Pooled(first));

    BattleProjectile* second =
        Shoot(Config([](auto& c) { c.aoe = true; }), {400, 300}, {300, 0}, 2);
    // The checks below mean nothing unless the pool hands back the very same object.
    ASSERT_EQ(second, first);
    EXPECT_FALSE(second->missileTarget);
    EXPECT_FLOAT_EQ(second->z, 0.0f);
    EXPECT_EQ(second->shadowSprite->GetPosition(),
              (engine::Vector2{0, BattleProjectile::kShadowBelow}));
    EXPECT_EQ(second->projectileSprite->GetPosition(), (engine::Vector2{0, 0}));
    EXPECT_FLOAT_EQ(second->projectileSprite->GetRotation(), 0.0f);
    // The first flight had a spread of {2, 2}; the default must bring the shape back to the size
    // of one cell.
    auto* aoeShape = static_cast<engine::RectangleShape*>(second->aoeArea->GetShape(0));
    EXPECT_EQ(aoeShape->GetSize(), Battle().GetBattleGridSize());
    Step(60);  // long past the first flight's homing delay and boomerang turn
    EXPECT_FALSE(second->trackReady);
    EXPECT_EQ(second->velocity, (engine::Vector2{300, 0}));
    // 60 frames at 300 px/s add 300 px to the start at 400, so any leftover turn or homing would
    // show here.
    EXPECT_NEAR(second->GetGlobalPosition().x, 700.0f, 0.01f);
}

TEST_F(BattleProjectileTest, DelayedPushNeverReachesTheNextFlight) {
    BattleProjectile* shot = Shoot(Config(), {400, 300}, {300, 0}, 2);
    shot->Over();
    ObjectManager::Get().PoolPush(shot);  // taken back early, as a scene change does
    BattleProjectile* again = Shoot(Config(), {400, 300}, {300, 0}, 2);
    ASSERT_EQ(again, shot);
    // 12 frames are 0.2 s, twice the delay of the push that Over started. If that push still ran,
    // it would put the second flight into the pool while it is flying.
    Step(12);
    EXPECT_FALSE(Pooled(again));
    EXPECT_FALSE(again->hitOver);
}

TEST_F(BattleProjectileTest, ConversionStopsTheOldBoomerangAndHoming) {
    Zombie("z", 900, 0);
    BattleProjectile* shot = Shoot(Config([](auto& c) {
                                       c.boomerang = true;
                                       c.track = true;
                                       c.trackDelay = 0.2f;
                                   }),
                                   {400, 300}, {300, 0}, 2);
    // 0.05 s into the flight the boomerang is already at work, while homing still waits for its
    // 0.2 s.
    Step(3);
    engine::Node converter;
    shot->Change(Config([](auto& c) { c.name = "Fire"; }), &converter);
    // Taken after the conversion, since the test asks that nothing changes the velocity from then
    // on. The 30 frames that follow run well past the homing delay.
    const engine::Vector2 velocity = shot->velocity;
    Step(30);
    EXPECT_EQ(shot->velocity, velocity);
    EXPECT_FALSE(shot->trackReady);
    EXPECT_EQ(shot->config->name, "Fire");
}

TEST_F(BattleProjectileTest, ChangeConvertsOncePerConverter) {
    BattleProjectile* shot = Shoot(Config(), {400, 300}, {300, 0}, 2);
    engine::Node first;
    engine::Node second;
    shot->Change(Config([](auto& c) { c.name = "A"; }), &first);
    // The same converter meets the shot a second time, so the config stays "A"; a different node
    // may convert it again.
    shot->Change(Config([](auto& c) { c.name = "B"; }), &first);
    EXPECT_EQ(shot->config->name, "A");
    shot->Change(Config([](auto& c) { c.name = "C"; }), &second);
    EXPECT_EQ(shot->config->name, "C");
    // Two entries for three calls: the refused conversion adds none.
    EXPECT_EQ(shot->changeNodeList.size(), 2u);
}

TEST_F(BattleProjectileTest, SplashSoundPlaysOncePerNameAtATime) {
    AudioManager& manager = AudioManager::Get();
    // Hitting nothing still plays the splash sound, which is enough to test the audio without any
    // zombies.
    Shoot(Config(), {400, 300}, {0, 0}, 2)->Hit(nullptr);
    const AudioStreamPlayerMember first = manager.MemberCheckGet("Pea");
    ASSERT_TRUE(first.IsPlaying());
    // The same name again stops the sound that is playing and starts a new one, so the old handle
    // reports that it has ended.
    Shoot(Config(), {400, 300}, {0, 0}, 2)->Hit(nullptr);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(manager.MemberCheck("Pea"));
    // A different name plays alongside and leaves "Pea" running.
    Shoot(Config([](auto& c) { c.name = "Other"; }), {400, 300}, {0, 0}, 2)->Hit(nullptr);
    EXPECT_TRUE(manager.MemberCheck("Pea"));

    const auto& log = Recording().GetLog();
    std::vector<Kind> kinds;
    for (const auto& entry : log)
        kinds.push_back(entry.kind);
    // The only stop belongs to the second "Pea"; "Other" adds a play and no stop.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Stop, Kind::Play, Kind::Play}));

    // Moves the audio on by a second so that the playing sounds come to their end.
    audio.Update(1.0);
    EXPECT_TRUE(manager.MemberCheckGet("Pea").IsNull());  // an ended sound is not handed out
}

TEST_F(BattleProjectileTest, MissingSplashSoundPlaysNothing) {
    Shoot(Config([](auto& c) { c.splashAudio.clear(); }), {400, 300}, {0, 0}, 2)->Hit(nullptr);
    // Capturing starts after the shot with its sound cleared, so the message checked below can
    // come only from the path that does not exist.
    testing::internal::CaptureStderr();
    Shoot(Config([](auto& c) { c.splashAudio = "Assets/Audio/Nothing/Here.wav"; }), {400, 300},
          {0, 0}, 2)
        ->Hit(nullptr);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("Here.wav"), std::string::npos);
    EXPECT_EQ(SplashPlays(), 0u);
    EXPECT_FALSE(AudioManager::Get().MemberCheck("Pea"));
}

TEST_F(BattleProjectileTest, SplashSceneIsPooledAndPlacedAtTheStrike) {
    BattleProjectile* shot =
        Shoot(Config([](auto& c) { c.splashScene = std::string(ProjectileSplash::kScenePath); }),
              {400, 300}, {0, 0}, 2);
    shot->Hit(nullptr);
    // The splash is looked up under ObjectManager, by node name.
    auto* splash = ObjectManager::Get().FindChild("ProjectileSplash");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(static_cast<ProjectileSplash*>(splash)->GetGlobalPosition(),
              (engine::Vector2{400, 300}));
    // After 20 frames, a third of a second, the splash has left the tree. The pointer may still be
    // used because the pool keeps the node instead of deleting it.
    Step(20);
    EXPECT_FALSE(splash->IsInsideTree());
}

}  // namespace
