#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/Character/Plant/Normal/BowlingDornik/BowlingDornik.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

constexpr std::uint64_t kSeed = 3;

// The nut launcher in lane 2 with a target ahead; its ordinary nuts are "Pea" test shots,
// its exploding ones "Second".
class BowlingDornikTest : public PlantFixture {
protected:
    BowlingDornik* Launcher(float interval = 1.5f) {
        Zombie("target", 900.0f, 2);
        auto* plant = dynamic_cast<BowlingDornik*>(
            Plant(std::string(BowlingDornik::kScenePath), {2, 2}, false, interval));
        shooter = plant;
        tree.GetRandom().Seed(kSeed);
        return plant;
    }
};

TEST_F(BowlingDornikTest, LaunchesTheNutItShowedAndDrawsTheNextAfterEachLaunch) {
    BowlingDornik* plant = Launcher();
    ASSERT_NE(plant, nullptr);
    std::vector<bool> shown;
    plant->fireConponent->fireReady.Connect([&] { shown.push_back(plant->boom); });
    Run(60 * 45);

    ASSERT_GE(shots.size(), 29u);
    ASSERT_GE(shown.size(), shots.size());  // the last nut may still be in the hand
    EXPECT_FALSE(shown[0]);                 // the first nut is ordinary
    int booms = 0;
    for (std::size_t i = 0; i < shots.size(); ++i) {
        EXPECT_EQ(shots[i].from, shown[i] ? "Second" : "Pea") << i;
        EXPECT_EQ(shots[i].velocity, (engine::Vector2{300.0f, 0.0f})) << i;
        booms += shown[i];
    }
    // One chance in ten per nut: with this seed some, and far from all, explode.
    EXPECT_GE(booms, 1);
    EXPECT_LE(booms, 10);
    EXPECT_EQ(FireSounds(), static_cast<int>(shots.size()));
    // The skin shown is the nut to come.
    const skeleton::Skin& skin = plant->bodySprite->GetSkeleton()->GetSkin();
    EXPECT_EQ(skin.Name(), "Current");
    const skeleton::Skin* next = plant->bodySprite->FindSkin(plant->boom ? "Boom" : "Normal");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(skin.Size(), next->Size());
}

TEST_F(BowlingDornikTest, DropsFireSignalsWhileItsFireAndReadyClipsPlay) {
    BowlingDornik* plant = Launcher(0.1f);
    ASSERT_NE(plant, nullptr);
    std::vector<std::string> statesAtSignal;
    plant->fireConponent->fireReady.Connect(
        [&] { statesAtSignal.push_back(plant->state.CurrentState()); });
    Run(240);
    ASSERT_GE(shots.size(), 3u);
    // Fire (0.8 s) and Ready (0.6 s) at factor 3 lie between two launches.
    for (std::size_t i = 1; i < shots.size(); ++i)
        EXPECT_GE(shots[i].time - shots[i - 1].time, 1.4 / 3.0 - 1e-6) << i;
    EXPECT_GT(statesAtSignal.size(), shots.size());
    EXPECT_NE(std::count(statesAtSignal.begin(), statesAtSignal.end(), "Ready"), 0);
}

TEST_F(BowlingDornikTest, ARollingNutStrikesInEveryLaneItRollsIntoOncePerWalker) {
    // One nut in the run: the next is due 5 s after it.
    BowlingDornik* plant = Launcher(5.0f);
    ASSERT_NE(plant, nullptr);
    EXPECT_TRUE(plant->fireConponent->fireEveryLine);
    EXPECT_TRUE(plant->fireConponent2->fireEveryLine);
    for (FireConponent* fire : {plant->fireConponent, plant->fireConponent2}) {
        ProjectileSingleConfig& nut = *fire->projectileConfig->projectile[0];
        nut.bowling = true;
        nut.onGround = true;
        nut.bowlingYSpeed = 150.0f;
        nut.event.push_back(std::make_shared<RecordingProjectileEvent>(&strikes));
    }
    // The nut strikes "target" in its own lane, turns up or down, and rolls on through a row of
    // walkers in the lane above or below.
    for (int lane : {1, 3}) {
        for (int i = 0; i < 8; ++i)
            Zombie("lane" + std::to_string(lane) + "-" + std::to_string(i), 1000.0f + 20.0f * i,
                   lane);
    }
    Run(60 * 10);

    ASSERT_EQ(shots.size(), 1u);
    std::map<std::string, int> struck;
    for (const ProjectileStrike& strike : strikes)
        ++struck[strike.target];
    EXPECT_EQ(struck["target"], 1);
    int otherLanes = 0;
    for (const auto& [name, times] : struck) {
        EXPECT_EQ(times, 1) << name << " was struck twice";
        otherLanes += name != "target";
    }
    EXPECT_GE(otherLanes, 1) << "the deflected nut struck nobody in the next lane";
}

}  // namespace
