/*
 * Follows a pooled ZombieAsh through "Blink" and "Ash" and, after a further wait, back to the
 * pool. Each use is a pop followed by Init, which restarts the clips and draws a speed. The pool
 * hands the same object out again, so nothing from one use may reach into the next.
 */
#include <gtest/gtest.h>

#include "game/Character/Zombie/ZombieAsh/ZombieAsh.h"
#include "game/ObjectManager/ObjectManager.h"
#include "tests/game/Zombie/ZombieFixture.h"

namespace zombietest {
namespace {

class ZombieAshTest : public ZombieFixture {
protected:
    ZombieAsh* Pop() {
        auto* ash = ObjectManager::Get().PoolPop<ZombieAsh>(ZombieAsh::kScenePath, characterNode);
        if (ash)
            ash->Init();
        return ash;
    }
    static std::string Clip(ZombieAsh* ash) {
        const skeleton::TrackEntry* entry = ash->GetAshSprite()->GetAnimationState()->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    static float Speed(ZombieAsh* ash) {
        return ash->GetAshSprite()->GetAnimationState()->timeScale;
    }
    // "Blink" and "Ash" take 1.4 s at speed 1; at the slowest speed 1.75 s.
    static constexpr double kClipsAtSlowest = 1.4 / ZombieAsh::kMinSpeed;
};

TEST_F(ZombieAshTest, BlinksCrumblesAndGoesBackTwoSecondsLater) {
    ZombieAsh* ash = Pop();
    ASSERT_NE(ash, nullptr);
    EXPECT_EQ(Clip(ash), "Blink");
    EXPECT_GE(Speed(ash), 0.8f);
    EXPECT_LE(Speed(ash), 1.2f);
    // At speed 0.8 this is 0.625 s, enough for 0.5 s of clip time; at 1.2 it is 0.75 s, still
    // short of 1.4.
    StepSeconds(0.5 / ZombieAsh::kMinSpeed);
    EXPECT_EQ(Clip(ash), "Ash");
    StepSeconds(kClipsAtSlowest - 0.5 / ZombieAsh::kMinSpeed + 0.05);
    EXPECT_TRUE(ash->IsInsideTree());
    // About 3.8 s in total, past the slowest end at 1.75 + 2.0 = 3.75 s.
    StepSeconds(ZombieAsh::kOverDelay);
    EXPECT_FALSE(ash->IsInsideTree());
    EXPECT_EQ(ObjectManager::Get().OutCount(), 0u);
}

TEST_F(ZombieAshTest, AWaitFromAnEarlierUseNeverEndsALaterOne) {
    ZombieAsh* ash = Pop();
    StepSeconds(kClipsAtSlowest + 0.05);
    // The crumbling is over and the 2.0 s wait runs; the battle ends and takes the ash back.
    ObjectManager::Get().PoolPush(ash);
    StepSeconds(1.0);
    ZombieAsh* again = Pop();
    ASSERT_EQ(again, ash);
    EXPECT_EQ(Clip(again), "Blink");
    // The earlier wait would have run out by now, while the new use needs at least 1.4 / 1.2 +
    // 2.0, about 3.17 s.
    StepSeconds(1.5);
    EXPECT_TRUE(again->IsInsideTree()) << "the earlier use's wait pushed the new use back";
    StepSeconds(kClipsAtSlowest + ZombieAsh::kOverDelay);
    EXPECT_FALSE(again->IsInsideTree());
}

TEST_F(ZombieAshTest, EachUseDrawsANewSpeed) {
    ZombieAsh* ash = Pop();
    const float first = Speed(ash);
    bool changed = false;
    // Up to five draws, so one repeated speed doesn't fail the test.
    for (int use = 0; use < 5 && !changed; ++use) {
        ash->Init();
        changed = Speed(ash) != first;
        EXPECT_EQ(Clip(ash), "Blink");
    }
    EXPECT_TRUE(changed);
}

}  // namespace
}  // namespace zombietest
