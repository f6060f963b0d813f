/*
 * Runs an armour drop and a shake on a bare scene tree in fixed frames of a sixtieth of a second,
 * so durations can be written as frame counts. The drop is watched through its position and its
 * finished signal, which is both counted by a handler and awaited by a coroutine. The shake is
 * judged by its distance from the position it had before it began.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/core/Task.h"
#include "game/Character/BoneNodeArmorDrop/BoneNodeArmorDrop.h"
#include "game/Character/BoneNodeShake/BoneNodeShake.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class BoneNodeTest : public ::testing::Test {
protected:
    void Step(int frames) {
        for (int i = 0; i < frames; ++i)
            tree.Step(kFrame);
    }

    engine::SceneTree tree;
};

// The flag turns true when the coroutine resumes, which proves that awaiting the signal works as
// well as connecting to it.
engine::Task AwaitDrop(BoneNodeArmorDrop* drop, bool* done) {
    co_await drop->finished;
    *done = true;
}

TEST_F(BoneNodeTest, ADroppedPieceFallsFadesAndFinishesOnce) {
    auto* owner = tree.GetRoot()->CreateChild<engine::Node2D>("Owner");
    auto* drop = owner->CreateChild<BoneNodeArmorDrop>();
    drop->SetPosition({0, -100});
    int finished = 0;
    drop->finished.Connect([&] { ++finished; });
    bool awaited = false;
    owner->StartCoroutine(AwaitDrop(drop, &awaited));

    drop->Drop({60, 70}, 90.0f);
    // A second drop during the first must change nothing. It pulls left and turns backwards, so
    // the positive x and rotation below show that the first call still rules.
    drop->Drop({-60, 0}, -90.0f);
    Step(10);
    EXPECT_GT(drop->GetPosition().x, 0.0f);
    EXPECT_GT(drop->GetPosition().y, -100.0f);
    EXPECT_GT(drop->GetRotation(), 0.0f);
    EXPECT_TRUE(drop->IsVisible());
    // The cast may cut off part of a frame; the ten frames already run more than make up for it.
    Step(static_cast<int>((BoneNodeArmorDrop::kFallTime + BoneNodeArmorDrop::kFadeTime) * 60));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(awaited);
    EXPECT_FALSE(drop->IsVisible());
    EXPECT_FALSE(drop->IsDropping());
    Step(60);
    EXPECT_EQ(finished, 1);
}

TEST_F(BoneNodeTest, AShakeJoltsAroundTheRestAndSettlesThere) {
    auto* shake = tree.GetRoot()->CreateChild<BoneNodeShake>();
    shake->SetPosition({10, 20});
    shake->Shake({5, 2});
    Step(1);
    const engine::Vector2 first = shake->GetPosition();
    Step(1);
    const engine::Vector2 second = shake->GetPosition();
    EXPECT_NE(first, (engine::Vector2{10, 20}));
    // A negative product means the two offsets lie on opposite sides of the rest position, so the
    // jolt swaps sides from one frame to the next.
    EXPECT_LT((first.x - 10) * (second.x - 10), 0.0f);
    EXPECT_LE(std::abs(first.x - 10), 5.0f);
    Step(static_cast<int>(BoneNodeShake::kShakeTime * 60) + 1);
    EXPECT_EQ(shake->GetPosition(), (engine::Vector2{10, 20}));
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(BoneNodeTest, ADisabledShakeStaysStill) {
    auto* shake = tree.GetRoot()->CreateChild<BoneNodeShake>();
    shake->SetPosition({10, 20});
    shake->enabled = false;
    shake->Shake({5, 2});
    Step(2);
    EXPECT_EQ(shake->GetPosition(), (engine::Vector2{10, 20}));

    shake->enabled = true;
    shake->Shake({5, 2});
    Step(1);
    // Switching off in the middle of a shake must bring the node back to rest by the next frame,
    // not leave it at its last offset.
    shake->enabled = false;
    Step(1);
    EXPECT_EQ(shake->GetPosition(), (engine::Vector2{10, 20}));
}

}  // namespace
