/*
 * Steps battles through their rounds and checks when waves come, when the huge-wave and final-wave
 * tips play, and how timers and round counters stand in between. A test starts a battle, usually
 * adds a blocker so the field is not empty, steps to a moment counted from battleStartTime, then
 * reads the live level or the wave entries of the run log. Each wave sets the wait for the next,
 * so expected times are running sums. The battle must be started before any stepping, because
 * battleStartTime is the zero point of both the steps and WaveTimes().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/Waves/WavesFixture.h"

namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

class WaveTimingTest : public WavesFixture {
protected:
    // Both conditions are needed: a clip that has ended does not count as playing, even if its
    // name is still the current one.
    bool TipPlaying(const char* clip) const {
        return Level()->tipsAnimationPlayer->IsPlaying() &&
               Level()->tipsAnimationPlayer->GetCurrentAnimation() == clip;
    }
    void StepToRun(double time) { StepTo(battleStartTime + time); }
};

TEST_F(WaveTimingTest, TwoBigRoundsSpawnOnTheirTimesWithTipsAndFinalCheck) {
    StartRunning(TwoBigRounds());
    // These rounds spawn nothing, so without the blocker the field would be empty and the waits
    // would shrink to their minimum times.
    AddBlocker();

    StepToRun(17.98);
    EXPECT_TRUE(WaveTimes().empty());
    EXPECT_FALSE(Level()->flagMeter->IsVisible());
    StepToRun(18.0);
    EXPECT_THAT(WaveTimes(), ElementsAre(DoubleNear(18.0, 1e-6)));
    EXPECT_TRUE(Level()->flagMeter->IsVisible());
    // The next small round is its big round's huge wave: the big round's times.
    EXPECT_NEAR(Level()->nextRoundTimer->TimeLeft(), 12.0, 1e-6);
    // The tip comes the big round's minTime before its huge wave: 12 - 4 = 8 s after the first
    // wave, so at 26 s.
    EXPECT_NEAR(Level()->hugWaveTimer->TimeLeft(), 8.0, 1e-6);

    StepToRun(25.98);
    EXPECT_FALSE(TipPlaying(LevelControl::kHugeWaveTipsAnimation));
    StepToRun(26.02);
    EXPECT_TRUE(TipPlaying(LevelControl::kHugeWaveTipsAnimation));
    EXPECT_TRUE(Level()->hugWaveTimer->IsStopped());

    StepToRun(30.0);
    // The counters already name the round to come: the huge wave at 30 s was small round 1 of big
    // round 0.
    EXPECT_EQ(Level()->bigRoundNow, 1);
    EXPECT_EQ(Level()->smallRoundNow, 0);
    EXPECT_NEAR(Level()->nextRoundTimer->TimeLeft(), 6.0, 1e-6);
    EXPECT_TRUE(Level()->hugWaveTimer->IsStopped());
    StepToRun(45.98);
    EXPECT_FALSE(TipPlaying(LevelControl::kHugeWaveTipsAnimation));
    // Same sum for the second big round: its huge wave is due at 36 + 15 = 51 s, and the tip comes
    // 5 s before, at 46 s.
    StepToRun(46.02);
    EXPECT_TRUE(TipPlaying(LevelControl::kHugeWaveTipsAnimation));
    StepToRun(50.98);
    EXPECT_FALSE(Level()->finalCheck);

    StepToRun(51.0);
    EXPECT_THAT(WaveTimes(), ElementsAre(DoubleNear(18.0, 1e-6), DoubleNear(30.0, 1e-6),
                                         DoubleNear(36.0, 1e-6), DoubleNear(51.0, 1e-6)));
    EXPECT_TRUE(Level()->finalCheck);
    EXPECT_TRUE(TipPlaying(LevelControl::kFinalWaveTipsAnimation));
    EXPECT_EQ(Level()->bigRoundNow, 2);
    EXPECT_TRUE(Level()->nextRoundTimer->IsStopped());
    EXPECT_EQ(Plays(LevelControl::kZombieCommingFirstSound), 1);
    EXPECT_EQ(Plays(LevelControl::kZombieCommingSound), 2);

    const std::vector<nlohmann::json> waves = Events("wave");
    // Columns are big round, small round and huge (1 or 0), one row per wave in log order.
    const std::vector<std::vector<int>> rounds = {{0, 0, 0}, {0, 1, 1}, {1, 0, 0}, {1, 1, 1}};
    for (std::size_t i = 0; i < waves.size(); ++i) {
        EXPECT_EQ(waves[i]["bigRound"], rounds[i][0]);
        EXPECT_EQ(waves[i]["smallRound"], rounds[i][1]);
        EXPECT_EQ(waves[i]["huge"], rounds[i][2] == 1);
    }

    // After the last wave neither "Debug" nor a late call spawns anything.
    Global::Get().debug = true;
    PressDebug();
    Level()->NextRound();
    EXPECT_EQ(WaveTimes().size(), 4u);
    EXPECT_FALSE(Level()->arwardCreate);
}

TEST_F(WaveTimingTest, BigRoundOfOneSmallRoundWaitsItsOwnTimes) {
    StartRunning(
        MakeLevel({Big(4.0f, 12.0f, {Small(3.0f, 8.0f)}), Big(3.0f, 9.0f, {Small(1.0f, 2.0f)})}));
    AddBlocker();
    StepToRun(18.0);
    EXPECT_EQ(Level()->bigRoundNow, 1);
    // The first big round's only small round is the opening wave. The second big round's only
    // small round is at once its huge wave, so the 9 s of the big round count and not the 2 s of
    // the small one; the tip is due after 9 - 3 = 6 s.
    EXPECT_NEAR(Level()->nextRoundTimer->TimeLeft(), 9.0, 1e-6);
    EXPECT_NEAR(Level()->hugWaveTimer->TimeLeft(), 6.0, 1e-6);
    StepToRun(27.0);
    EXPECT_THAT(WaveTimes(), ElementsAre(DoubleNear(18.0, 1e-6), DoubleNear(27.0, 1e-6)));
    EXPECT_TRUE(Level()->finalCheck);
}

TEST_F(WaveTimingTest, EmptyFieldCutsTheWaitToItsMinTimeButNeverLengthensIt) {
    struct Case {
        double clearAt;
        std::size_t wave;
        double expected;
        bool hugeTipAtClear;
    };
    // 1 s after the first wave the huge wave is 11 s off: it comes 4 s after the field
    // empties, tip at once. 0.5 s before it is due it stays. 1 s after the huge wave the next
    // small round is 5 s off: it comes 2 s after.
    for (const Case& c :
         {Case{19.0, 1, 23.0, true}, Case{29.5, 1, 30.0, false}, Case{31.0, 2, 33.0, false}}) {
        SCOPED_TRACE(c.clearAt);
        // The run log is shared by all cases. WaveTimes() drops waves from before the latest
        // battleStartTime, so indices start at 0 again in each battle.
        StartRunning(TwoBigRounds());
        const engine::NodeRef<TestZombie> blocker(AddBlocker());
        StepToRun(c.clearAt);
        blocker->QueueFree();
        Step(3);
        EXPECT_EQ(TipPlaying(LevelControl::kHugeWaveTipsAnimation), c.hugeTipAtClear);
        if (c.hugeTipAtClear) {
            EXPECT_TRUE(Level()->hugWaveTimer->IsStopped());
        }
        StepToRun(c.expected + 0.1);
        const std::vector<double> times = WaveTimes();
        ASSERT_GT(times.size(), c.wave);
        // The tolerance leaves room for the few steps between freeing the blocker and the level
        // finding the field empty.
        EXPECT_NEAR(times[c.wave], c.expected, 0.05);
    }
}

TEST_F(WaveTimingTest, EarlyHugeWaveLeavesNoTipBehind) {
    Global::Get().debug = true;
    StartRunning(TwoBigRounds());
    AddBlocker();
    StepToRun(18.0);
    StepToRun(20.0);
    // Brings the huge wave about 10 s early. The tip planned for 26 s must go with it, or it would
    // announce a wave that has already come.
    PressDebug();
    EXPECT_EQ(Level()->bigRoundNow, 1);
    EXPECT_TRUE(Level()->hugWaveTimer->IsStopped());
    StepToRun(26.5);
    EXPECT_FALSE(TipPlaying(LevelControl::kHugeWaveTipsAnimation));
}

TEST_F(WaveTimingTest, EmptyFieldBeforeTheFirstWaveWaitsTheStartTime) {
    StartRunning(TwoBigRounds());
    // No blocker here: the cut for an empty field does not apply to the wait before the first
    // wave.
    StepToRun(17.98);
    EXPECT_TRUE(WaveTimes().empty());
    StepToRun(18.0);
    EXPECT_EQ(WaveTimes().size(), 1u);
}

TEST_F(WaveTimingTest, RoundsWithoutSpawnsOrBigRoundsWithoutSmallRoundsRunThrough) {
    auto battle = MakeLevel({Big(1.0f, 2.0f, {}), Big(1.0f, 2.0f, {Small(1.0f, 2.0f, 50)})});
    // A null big round and one without small rounds still count as one wave each, which with the
    // single small round makes three.
    battle->level->bigRound.push_back(nullptr);
    StartRunning(battle);
    StepToRun(40.0);
    EXPECT_EQ(WaveTimes().size(), 3u);
    EXPECT_TRUE(Level()->finalCheck);
    EXPECT_TRUE(Level()->arwardCreate);
    // Nothing to buy: the points carry over.
    EXPECT_EQ(Level()->point, 50);
}

}  // namespace
