/*
 * Follows a pea shooter from the fire signal to the shot and back to idle. The fixture plants it
 * with a target in its lane and notes the time and chart state at each signal, while
 * PlantFixture's Run notes the shots as they appear. Tests compare the two lists, and move the
 * target out of reach when the signals have to stop. Frame counts assume 60 steps a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Character/Plant/Normal/PeaShooterSingle/PeaShooterSingle.h"
#include "tests/game/Plant/PlantFixture.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A single pea shooter in lane 2 with a walker-sized target ahead of it from the start.
class PeaShooterSingleTest : public PlantFixture {
protected:
    BattlePlantKind* PlantWithTarget(bool flip = false, float interval = 1.5f) {
        // A flipped plant faces left, so its target stands behind the usual side, at x 100.
        target = Zombie("target", flip ? 100.0f : 900.0f, 2);
        shooter = Plant(std::string(PeaShooterSingle::kScenePath), {4, 2}, flip, interval);
        // Connected once the plant is in the tree. The first signal already finds it in Fire, so
        // the state noted is the one after the plant's own response.
        shooter->fireConponent->fireReady.Connect([this] {
            signals.push_back(tree.GetTime());
            statesAtSignal.push_back(shooter->state.CurrentState());
        });
        return shooter;
    }

    TestZombie* target = nullptr;
    std::vector<double> signals;
    std::vector<std::string> statesAtSignal;
};

TEST_F(PeaShooterSingleTest, FiresOnePeaAFifthOfAnIntervalAfterTheSignalWithOneSound) {
    for (const bool flip : {false, true}) {
        const double start = tree.GetTime();
        PlantWithTarget(flip);
        // The interval of 1.5 s is 90 frames: nothing may signal in the first 89, and the next one
        // must.
        Run(89);
        EXPECT_TRUE(signals.empty()) << flip;
        Run(1);
        ASSERT_EQ(signals.size(), 1u) << flip;
        EXPECT_NEAR(signals[0] - start, 1.5, 1e-6);
        EXPECT_EQ(statesAtSignal[0], "Fire");
        // The sound log runs on through both passes, so only the difference counts.
        const int soundsBefore = FireSounds();
        // A fifth of 1.5 s is 0.3 s, or 18 frames.
        Run(18);
        ASSERT_EQ(shots.size(), 1u) << flip;
        EXPECT_NEAR(shots[0].time - signals[0], 0.2 * 1.5, kFrame + 1e-6);
        EXPECT_EQ(shots[0].velocity, (engine::Vector2{flip ? -500.0f : 500.0f, 0.0f}));
        EXPECT_NEAR(shots[0].offset.x, 0.0f, 1e-3f);
        EXPECT_NEAR(shots[0].offset.y, 0.0f, 1e-3f);
        EXPECT_EQ(shots[0].lane, 2);
        EXPECT_EQ(FireSounds() - soundsBefore, 1);

        // Both nodes and all three lists are cleared, since the second pass again expects exactly
        // one signal and one shot.
        shooter->Destroy();
        target->Destroy();
        Step();
        shots.clear();
        signals.clear();
        statesAtSignal.clear();
    }
}

TEST_F(PeaShooterSingleTest, FastSignalsKeepItInFireUntilTheLastClipEnds) {
    PlantWithTarget(false, 0.2f);
    Run(12);
    ASSERT_EQ(signals.size(), 1u);
    for (int i = 0; i < 60; ++i) {
        Run(1);
        EXPECT_EQ(shooter->state.CurrentState(), "Fire") << i;
    }
    // At 0.2 s a signal comes every 12 frames, so 60 frames add five to the first.
    EXPECT_GE(signals.size(), 6u);
    // Out of reach at x 1200, the target draws no more signals and the last clip can run out.
    target->SetGlobalPosition({1200.0f, Line(2)});
    // Stays negative if Idle is not reached within the 60 frames.
    double idleAt = -1.0;
    for (int i = 0; i < 60 && idleAt < 0.0; ++i) {
        Run(1);
        if (shooter->state.CurrentState() == "Idle")
            idleAt = tree.GetTime();
    }
    // The clip the last signal started runs its 0.6 s left at factor 2.
    ASSERT_GT(idleAt, 0.0);
    EXPECT_NEAR(idleAt - signals.back(), 0.3, 2.0 * kFrame + 1e-6);
    const skeleton::TrackEntry* head = shooter->HeadState()->GetCurrent(0);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->AnimationName(), "HeadIdle");
}

TEST_F(PeaShooterSingleTest, TheChartStartsInIdleWithTheSpritesStatesTaken) {
    PlantWithTarget();
    Step();
    EXPECT_EQ(shooter->state.CurrentState(), "Idle");
    ASSERT_NE(shooter->HeadState(), nullptr);
    ASSERT_NE(shooter->BodyState(), nullptr);
    // IdleEntered ran with the head's state in hand.
    ASSERT_NE(shooter->HeadState()->GetCurrent(0), nullptr);
    EXPECT_EQ(shooter->HeadState()->GetCurrent(0)->AnimationName(), "HeadIdle");
    EXPECT_EQ(shooter->BodyState()->GetCurrent(0)->AnimationName(), "Idle");
}

TEST_F(PeaShooterSingleTest, AWaitStartedWhileStoppedHoldsUntilTheTimeRunsAgain) {
    PlantWithTarget();
    target->SetGlobalPosition({1200.0f, Line(2)});
    Run(90);  // due, with nobody in reach
    shooter->Stop(1.0f);
    target->SetGlobalPosition({900.0f, Line(2)});
    Run(1);  // the due shot signals, but its wait cannot start while the time stands
    ASSERT_EQ(signals.size(), 1u);
    EXPECT_EQ(shooter->animeScale, 0.0f);
    // With the frame before, this makes the 60 frames of the stop.
    Run(59);
    EXPECT_TRUE(shots.empty());
    // 18 frames for the 0.3 s wait and one to spare.
    Run(19);
    ASSERT_EQ(shots.size(), 1u);
    // The wait is measured from the end of the stop, one second after the signal.
    EXPECT_NEAR(shots[0].time - (signals[0] + 1.0), 0.3, 2.0 * kFrame + 1e-6);
}

TEST_F(PeaShooterSingleTest, ShowsItsLookAsTheCurrentSkin) {
    PlantWithTarget();
    Step();
    ASSERT_NE(shooter->headSprite->GetSkeleton(), nullptr);
    EXPECT_EQ(shooter->headSprite->GetSkeleton()->GetSkin().Name(), "Current");
    // The name alone would also match a skin with nothing in it.
    EXPECT_FALSE(shooter->headSprite->GetSkeleton()->GetSkin().IsEmpty());
}

}  // namespace
