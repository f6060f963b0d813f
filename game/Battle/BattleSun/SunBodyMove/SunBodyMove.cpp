/*
 * Each physics step adds gravity to the velocity first, then moves the parent by the new velocity,
 * provided the parent is a Node2D.
 */
#include "game/Battle/BattleSun/SunBodyMove/SunBodyMove.h"

#include "engine/core/Node2D.h"

void SunBodyMove::MoveClear() {
    velocity = {};
    gravity = 0.0f;
}

void SunBodyMove::PhysicsProcess(double delta) {
    const auto step = static_cast<float>(delta);
    if (gravity != 0.0f)
        velocity.y += gravity * step;
    auto* owner = dynamic_cast<engine::Node2D*>(GetParent());
    if (owner && velocity != engine::Vector2{})
        owner->SetGlobalPosition(owner->GetGlobalPosition() + velocity * step);
}
