/*
 * Checks when sky suns appear, how they fall and disappear, and how collecting one fills the bank.
 * The fixture starts the battle and attaches an event log to the tree; tests step the tree, then
 * read the log file or look for sun nodes under the sun control. Time advances in steps of 1/64 s,
 * so that frame counts can be checked exactly.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventLog.h"
#include "tests/game/SeedBank/SeedBankFixture.h"

namespace {

class SunControlTest : public SeedBankFixture {
protected:
    // A power of two is exact in binary, so 640 steps add up to exactly 10.0 s; steps of 1/60 s
    // would leave a rounding error at the very limit being tested.
    static constexpr double kFrame64 = 1.0 / 64.0;

    SunControlTest() {
        log.Open(userDir.File("run.log"));
        tree.SetEventLog(&log);
        Battle().battleStart = true;
    }
    // The log is destroyed before the base fixture's tree, so the tree must let go of it first.
    ~SunControlTest() override { tree.SetEventLog(nullptr); }

    void Step64(int frames) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame64);
    }

    // Reads the whole file again on every call and returns all matching entries since the log was
    // opened, in the order written. Each line must be a JSON object of its own.
    std::vector<nlohmann::json> Events(const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(userDir.Read("run.log"));
        for (std::string line; std::getline(lines, line);) {
            nlohmann::json entry = nlohmann::json::parse(line);
            if (entry["event"] == name)
                found.push_back(entry);
        }
        return found;
    }

    // Finds only suns currently under the sun control, so those that have left it are not listed.
    std::vector<BattleSun*> Suns() const {
        std::vector<BattleSun*> suns;
        sunControl->ForEachChild([&suns](engine::Node* child) {
            if (auto* sun = dynamic_cast<BattleSun*>(child))
                suns.push_back(sun);
        });
        return suns;
    }

    engine::EventLog log;
};

TEST_F(SunControlTest, TheFirstSkySunFallsOnTheFrameAfterTenSecondsThenEveryTen) {
    // Frames may have run before the test, so logged frame numbers are compared relative to this
    // one.
    const std::uint64_t start = tree.GetFrame();
    Step64(640);
    EXPECT_TRUE(Events("sun").empty()) << "10.0 s is reached, not exceeded";
    Step64(1);
    std::vector<nlohmann::json> suns = Events("sun");
    ASSERT_EQ(suns.size(), 1u);
    EXPECT_EQ(suns[0]["frame"].get<std::uint64_t>() - start, 641u);
    EXPECT_DOUBLE_EQ(suns[0]["value"].get<double>(), 25.0);

    // The first drop came 1/64 s past the limit and that excess is carried over: after 639 more
    // frames the timer is at exactly 10.0 s again, and the 640th exceeds it. Restarting from zero
    // would give frame 1282 instead of 1281.
    Step64(639);
    EXPECT_EQ(Events("sun").size(), 1u);
    Step64(1);
    suns = Events("sun");
    ASSERT_EQ(suns.size(), 2u);
    EXPECT_EQ(suns[1]["frame"].get<std::uint64_t>() - start, 1281u);
}

TEST_F(SunControlTest, ASkySunFallsFromTheTopOfTheLawnAndGoesAfterItsLife) {
    sunControl->sunDropNum = 50.0f;
    // Otherwise the sun could be collected before its life runs out.
    Battle().sunAutomaticCollect = false;
    Step64(641);
    std::vector<BattleSun*> suns = Suns();
    ASSERT_EQ(suns.size(), 1u);
    // The pointer stays valid for the checks below: a second sun falls at frame 1281, but this one
    // is not yet back in the pool to be reused for it.
    BattleSun* sun = suns[0];
    EXPECT_FLOAT_EQ(sun->sunNum, 50.0f);
    EXPECT_GE(sun->GetGlobalPosition().x, SunControl::kSkySunLeft);
    EXPECT_LE(sun->GetGlobalPosition().x, SunControl::kSkySunRight);
    EXPECT_EQ(sun->bodyMoveComponent->velocity, (engine::Vector2{0.0f, 50.0f}));
    const float startY = sun->GetGlobalPosition().y;
    // The sun may already have moved for one frame, which is 50 / 64, or about 0.8 px.
    EXPECT_NEAR(startY, SunControl::kSkySunY, 1.0f);

    Step64(6 * 64);
    // 50 px/s for 5 s makes 250 px; the sixth second must add nothing.
    EXPECT_NEAR(sun->GetGlobalPosition().y - SunControl::kSkySunY, 250.0f, 2.0f)
        << "it stops falling after 5 s";
    // Brings the time since the sun appeared to 16 s, plus two frames of slack.
    Step64(10 * 64 + 2);
    EXPECT_FALSE(sun->IsInsideTree()) << "it is back in the pool 16 s after it showed";
}

TEST_F(SunControlTest, NoSkySunBeforeTheBattleStartsWhilePausedOrWithSunDropOff) {
    for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(variant);
        // Each round turns off one condition and restores the other two: battle start in round 0,
        // running time in round 1, sunDrop in round 2.
        Battle().battleStart = variant != 0;
        tree.SetPaused(variant == 1);
        sunControl->sunDrop = variant != 2;
        Step64(30 * 64);
        EXPECT_TRUE(Events("sun").empty());
        // The timer must stand still as well, or a sun would be due as soon as the block ended.
        EXPECT_FLOAT_EQ(sunControl->timer, 0.0f);
    }
}

TEST_F(SunControlTest, ANonPositiveDropTimeDropsNoSun) {
    // A limit of zero or less would be exceeded from the first frames on, so it has to mean no
    // drops, not one every frame.
    for (float dropTime : {0.0f, -1.0f}) {
        sunControl->sunDropTime = dropTime;
        Step64(120);
    }
    EXPECT_TRUE(Events("sun").empty());
}

TEST_F(SunControlTest, ACollectedSunRaisesTheBankByItsValue) {
    bank->Init(std::make_shared<SeedBankConfig>());
    BattleSun* sun = Battle().CreateSun(75.0f);
    ASSERT_NE(sun, nullptr);
    sun->SetGlobalPosition({500.0f, 300.0f});
    Step();
    sun->Collect();
    // A second call on the same sun must change nothing: the bank ends at 50 + 75 = 125, not 200,
    // and one event is logged.
    sun->Collect();
    EXPECT_EQ(bank->sunNum, 125);

    const std::vector<nlohmann::json> collected = Events("sunCollect");
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected[0]["value"], 75);
    // The logged total already includes this sun, so the bank is credited before the entry is
    // written.
    EXPECT_EQ(collected[0]["total"], 125);
}

TEST_F(SunControlTest, ClickingASkySunCollectsIt) {
    // Starting from zero, the counter ends up showing just the value of the one sun, 25.
    bank->sunNum = 0;
    Step64(641);
    ASSERT_EQ(Suns().size(), 1u);
    // Read right before the click with no frame in between, because the sun is still falling.
    const engine::Vector2 at = Suns()[0]->GetGlobalPosition();
    tree.PushInputEvent(engine::InputEvent::Motion(at));
    tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, true, at));
    tree.PushInputEvent(engine::InputEvent::Button(engine::MouseButton::Left, false, at));
    Step64(1);
    EXPECT_EQ(bank->sunNum, 25);
}

}  // namespace
