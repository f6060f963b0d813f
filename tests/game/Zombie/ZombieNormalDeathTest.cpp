/*
 * Follows a zombie from the killing hit to its removal from the scene. The parameterised test
 * kills it from Idle, Walk and Eat and checks points along the timeline: the Die state at once,
 * full opacity until the clip ends, then the fade, the falling sound and a single destroy. A
 * second test stops the zombies' animation time and checks which of these steps wait for it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

struct DeathCase {
    const char* state;
};

void PrintTo(const DeathCase& value, std::ostream* out) {
    *out << value.state;
}

class ZombieNormalDeathTest : public ZombieFixture,
                              public ::testing::WithParamInterface<DeathCase> {
protected:
    // Counts Play entries whose file name contains the fragment, so differently numbered files
    // would all match. It is a total over the recorded log, which is why the tests can expect
    // exactly 1 at the end.
    int FallingSounds() {
        int count = 0;
        for (const auto& entry : Recording().GetLog())
            count += entry.kind == engine::RecordingAudioBackend::Entry::Kind::Play &&
                     entry.file.find("Zombie/Falling/Falling") != std::string::npos;
        return count;
    }
};

TEST_P(ZombieNormalDeathTest, DiesOnceFadesFromTheEndOfDieAndIsDestroyedOnce) {
    const std::string state = GetParam().state;
    RecordingWalker* walker = SpawnRecording(kPlain);
    // The walker is freed during the test, so this reference tells whether the raw pointer may
    // still be used.
    engine::NodeRef<RecordingWalker> ref(walker);
    if (state == "Idle")
        walker->Idle();
    if (state == "Eat")
        AddPlant(5, 2, kZombieX - 10.0f, 5000.0f);
    Step(2);
    ASSERT_TRUE(walker->bodyChart.IsInState(state));
    auto* bite = walker->FindUnique<DpsEatComponent>("DpsEatComponent");
    // Held by reference because the area is detached at death but freed only by the next step.
    engine::NodeRef<engine::Area2D> area(walker->GetCollectionArea());
    ASSERT_TRUE(area.IsValid());

    walker->instance->HpDecrease(walker->instance->hp + 10.0f);
    EXPECT_TRUE(walker->bodyChart.IsInState("Die"));
    EXPECT_EQ(walker->GetCollectionArea(), nullptr);
    EXPECT_FALSE(bite->alive);
    EXPECT_EQ(walker->GetBodySprite()->GetAnimationState()->GetCurrent(0)->AnimationName(), "Die");
    Step(1);
    EXPECT_FALSE(area.IsValid());
    // Requests to walk or idle after death must leave the zombie in Die.
    walker->Walk();
    walker->Idle();
    EXPECT_TRUE(walker->bodyChart.IsInState("Die"));

    // "Die" lasts 1.6 s at twice the speed: 0.8 s; the falling sound comes 1.0 s in.
    StepSeconds(0.7);
    ASSERT_TRUE(ref.IsValid());
    EXPECT_FLOAT_EQ(walker->GetModulate().a, 1.0f);
    EXPECT_EQ(FallingSounds(), 0);
    // About 0.9 s after the hit: the 0.8 s clip is over, so the fade has begun, but the node must
    // still exist.
    StepSeconds(0.2);
    ASSERT_TRUE(ref.IsValid());
    EXPECT_LT(walker->GetModulate().a, 1.0f);
    // Copies the shared pointer so that the count can still be read after the walker is gone.
    const std::shared_ptr<int> destroys = walker->destroys;
    EXPECT_EQ(*destroys, 0);
    // About 1.2 s after the hit, past both the sound at 1.0 s and the end of the fade.
    StepSeconds(0.3);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(*destroys, 1);
    EXPECT_EQ(FallingSounds(), 1);
}

INSTANTIATE_TEST_SUITE_P(FromEachState, ZombieNormalDeathTest,
                         ::testing::Values(DeathCase{"Idle"}, DeathCase{"Walk"}, DeathCase{"Eat"}),
                         [](const auto& info) { return std::string(info.param.state); });

// Declared with TEST_F, so it runs once without a parameter and must not call GetParam.
TEST_F(ZombieNormalDeathTest, FrozenTimeSoundsTheFallAtOnceAndHoldsTheFadeUntilTimeRuns) {
    RecordingWalker* walker = SpawnRecording(kPlain);
    engine::NodeRef<RecordingWalker> ref(walker);
    Step(1);
    Battle().zombieAnimeScale = 0.0f;
    Step(1);
    walker->instance->HpDecrease(1000.0f);
    Step(1);
    EXPECT_EQ(FallingSounds(), 1);
    // Three seconds would be ample for clip and fade, yet with the scale at 0 the walker stays
    // whole and opaque.
    StepSeconds(3.0);
    ASSERT_TRUE(ref.IsValid());
    EXPECT_FLOAT_EQ(walker->GetModulate().a, 1.0f);

    Battle().zombieAnimeScale = 1.0f;
    // With time running again, 1.2 s covers the clip and the fade, and the sound must not play a
    // second time.
    StepSeconds(1.2);
    EXPECT_FALSE(ref.IsValid());
    EXPECT_EQ(FallingSounds(), 1);
}

}  // namespace
}  // namespace zombietest
