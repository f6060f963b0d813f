/*
 * Checks the meter that shows how far a level has come: a bar from 0 to 100, a flag for each big
 * round and a zombie head that moves with the bar. Init lays it out from the level, SetProgress
 * slides the bar to a new value over five seconds and FlagUp raises a flag over one second. The
 * tests step the tree partway through these moves and to their end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/Waves/WavesFixture.h"

namespace {

class FlagMeterTest : public WavesFixture {
protected:
    FlagMeter* Meter() const { return Level()->flagMeter.Get(); }
    double Bar() const { return Meter()->progressBar->GetValue(); }
    // y grows downwards, so a raised flag gives a smaller value.
    float ClothY(std::size_t flag) const {
        return Meter()->flagList[flag]->flagTexture->GetGlobalPosition().y;
    }
    // Takes seconds since the start of the battle, while StepTo expects the tree's own time.
    void StepToRun(double time) { StepTo(battleStartTime + time); }
};

TEST_F(FlagMeterTest, InitLaysOutOneFlagPerBigRoundRightmostFirst) {
    StartBattle(MakeLevel(
        {Big(1.0f, 2.0f, {Small(1.0f, 2.0f), Small(1.0f, 2.0f)}),
         Big(1.0f, 2.0f, {Small(1.0f, 2.0f)}),
         Big(1.0f, 2.0f,
             {Small(1.0f, 2.0f), Small(1.0f, 2.0f), Small(1.0f, 2.0f), Small(1.0f, 2.0f)})}));
    Step();
    FlagMeter* meter = Meter();
    EXPECT_DOUBLE_EQ(Bar(), 0.0);
    EXPECT_FLOAT_EQ(meter->bigRoundProgress, 100.0f / 3.0f);
    ASSERT_EQ(meter->smallRoundProgress.size(), 4u);
    // Each of three big rounds is worth 100 / 3, shared by its small rounds: two get 100 / 6 each,
    // one gets it all and four get 100 / 12 each. One more entry, holding 0, follows the last big
    // round.
    EXPECT_FLOAT_EQ(meter->smallRoundProgress[0], 100.0f / 6.0f);
    EXPECT_FLOAT_EQ(meter->smallRoundProgress[1], 100.0f / 3.0f);
    EXPECT_FLOAT_EQ(meter->smallRoundProgress[2], 100.0f / 12.0f);
    EXPECT_FLOAT_EQ(meter->smallRoundProgress[3], 0.0f);
    EXPECT_FLOAT_EQ(meter->flagMeterFlagContainer->GetSeparation(), 52.0f);
    ASSERT_EQ(meter->flagList.size(), 3u);
    EXPECT_EQ(meter->flagMeterFlagContainer->GetChildCount(), 3u);
    // The list runs against the order of the children: flag 0 is the last child, at the right end,
    // because the bar fills towards the left.
    EXPECT_EQ(meter->flagList[0].Get(), meter->flagMeterFlagContainer->GetChild(2));
    EXPECT_EQ(meter->flagList[2].Get(), meter->flagMeterFlagContainer->GetChild(0));

    // A second Init starts afresh.
    meter->Init(MakeLevel({Big(1.0f, 2.0f, {Small(1.0f, 2.0f)})})->level);
    Step();
    EXPECT_EQ(meter->flagList.size(), 1u);
    EXPECT_EQ(meter->flagMeterFlagContainer->GetChildCount(), 1u);
    EXPECT_EQ(meter->smallRoundProgress.size(), 2u);
}

TEST_F(FlagMeterTest, BarAndFlagsFollowTwoBigRoundsOfTwoWaves) {
    StartRunning(TwoBigRounds());
    AddBlocker();
    // Both heights are read before any wave, as the resting positions that the checks below
    // measure from.
    const float rightCloth = ClothY(0);
    const float leftCloth = ClothY(1);
    struct Case {
        double wave;
        double value;
        bool rightUp;
        bool leftUp;
    };
    // Two big rounds of two waves make each wave worth 100 / 4 = 25. The right flag goes up when
    // the bar is sent to 50, the left one when it is sent to 100.
    for (const Case& c : {Case{18.0, 25.0, false, false}, Case{30.0, 50.0, true, false},
                          Case{36.0, 75.0, true, false}, Case{51.0, 100.0, true, true}}) {
        SCOPED_TRACE(c.wave);
        StepToRun(c.wave);
        const double from = Bar();
        StepToRun(c.wave + 2.5);
        // After 2.5 of the 5 seconds the bar is midway between its old and new value: 37.5 on the
        // way from 25 to 50.
        EXPECT_NEAR(Bar(), (from + c.value) / 2.0, 0.5);
        StepToRun(c.wave + 5.0);
        EXPECT_NEAR(Bar(), c.value, 1e-3);
        EXPECT_FLOAT_EQ(ClothY(0), c.rightUp ? rightCloth - 12.0f : rightCloth);
        EXPECT_FLOAT_EQ(ClothY(1), c.leftUp ? leftCloth - 12.0f : leftCloth);
    }
}

TEST_F(FlagMeterTest, HeadRidesLeftAsTheBarFills) {
    StartBattle(TwoBigRounds());
    for (const double value : {0.0, 50.0, 100.0}) {
        Meter()->progressBar->SetValue(value);
        Step();
        // A full bar moves the head 140 to the left, so x is 60 at 0, -10 at 50 and -80 at 100.
        EXPECT_FLOAT_EQ(Meter()->zombieHeadTexture->GetPosition().x,
                        static_cast<float>(60.0 - 140.0 * value / 100.0));
    }
}

TEST_F(FlagMeterTest, NewProgressReplacesTheOneUnderWay) {
    StartBattle(TwoBigRounds());
    FlagMeter* meter = Meter();
    // Two finished big rounds out of two aim the bar at 100, so it stands near 50 after half the
    // slide.
    meter->SetProgress(2, 0);
    StepTo(tree.GetTime() + 2.5);
    const double halfWay = Bar();
    EXPECT_NEAR(halfWay, 50.0, 0.5);
    // One small round of the first big round is worth 25, so the bar must turn back from about 50.
    meter->SetProgress(0, 1);
    StepTo(tree.GetTime() + 5.0);
    EXPECT_NEAR(Bar(), 25.0, 1e-3);
    // By now the first slide would have long ended; if it were still running, it would have pulled
    // the bar towards 100.
    StepTo(tree.GetTime() + 3.0);
    EXPECT_NEAR(Bar(), 25.0, 1e-3);
}

TEST_F(FlagMeterTest, FlagRaisesOverOneSecondAndOnlyForFinishedBigRounds) {
    StartBattle(TwoBigRounds());
    Step();
    const float cloth = ClothY(0);
    // The argument counts finished big rounds, so 1 raises flag 0. With 0 no round is finished and
    // 3 is more than this level has, so neither raises anything.
    Meter()->FlagUp(0);
    Meter()->FlagUp(3);
    Meter()->FlagUp(1);
    // Half of the one second gives half of the 12 units.
    StepTo(tree.GetTime() + 0.5);
    EXPECT_NEAR(ClothY(0), cloth - 6.0f, 0.3f);
    StepTo(tree.GetTime() + 0.55);
    EXPECT_FLOAT_EQ(ClothY(0), cloth - 12.0f);
    EXPECT_FLOAT_EQ(ClothY(1), cloth);
}

}  // namespace
