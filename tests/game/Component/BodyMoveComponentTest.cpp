/*
 * Moves a plain node, and then a real sun, with the body move component and compares the positions
 * with sums worked out by hand. The component is a child that moves its owner on each physics
 * step, sixty to the second, adding gravity to the velocity before using it.
 */
#include <gtest/gtest.h>

#include "game/Component/General/BodyMoveComponent/BodyMoveComponent.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"
#include "tests/game/Component/ComponentFixture.h"

namespace {

class BodyMoveComponentTest : public ComponentFixture {};

TEST_F(BodyMoveComponentTest, MovesItsOwnerEveryPhysicsStepWithGravityOnTheVelocity) {
    auto* owner = Add<engine::Node2D>({100, 100}, "Thrown");
    auto* move = owner->CreateChild<BodyMoveComponent>();
    move->SetVelocity({60, -120});
    move->SetGravity(600);

    Step();
    // 600 / 60 adds 10 in the first step, so -120 becomes -110 before the owner moves. Moving
    // first would put the owner at 98 instead of about 98.17.
    EXPECT_FLOAT_EQ(move->velocity.y, -110.0f) << "gravity comes first";
    EXPECT_NEAR(owner->GetGlobalPosition().x, 101.0f, 1e-4f);
    EXPECT_NEAR(owner->GetGlobalPosition().y, 100.0f - 110.0f / 60.0f, 1e-4f);

    Step(59);
    // y: the sum over 60 steps of (-120 + 10 k) / 60.
    EXPECT_NEAR(owner->GetGlobalPosition().x, 160.0f, 1e-3f);
    // The steps add up to (-7200 + 10 * 1830) / 60 = 185.
    EXPECT_NEAR(owner->GetGlobalPosition().y, 100.0f + 185.0f, 1e-2f);

    move->MoveClear();
    EXPECT_FALSE(move->IsMoving());
    const engine::Vector2 rest = owner->GetGlobalPosition();
    Step(10);
    EXPECT_EQ(owner->GetGlobalPosition(), rest);
}

TEST_F(BodyMoveComponentTest, AFallingSunMovesThroughIt) {
    // Must come before CreateSun, which makes the sun from its registered prefab.
    RegisterPrefabScenes(tree.GetScenes());
    BattleSun* sun = Battle().CreateSun(25.0f);
    ASSERT_NE(sun, nullptr);
    sun->SetGlobalPosition({300, 96});
    sun->bodyMoveComponent->SetVelocity({0, 50});
    Step(60);
    // One second at 50 px takes it from 96 to 146, so no gravity acts on the sun.
    EXPECT_NEAR(sun->GetGlobalPosition().y, 146.0f, 1e-2f);
    EXPECT_FLOAT_EQ(sun->GetGlobalPosition().x, 300.0f);
}

}  // namespace
