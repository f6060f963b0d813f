/*
 * Adds gravity to the velocity before moving the owner, so a step travels at its new speed: from
 * rest, gravity 100 over 0.1 s gives velocity.y 10 and a 1 px move.
 */
#include "game/Component/General/BodyMoveComponent/BodyMoveComponent.h"

void BodyMoveComponent::MoveClear() {
    velocity = {};
    gravity = 0.0f;
}

void BodyMoveComponent::PhysicsProcess(double delta) {
    const auto step = static_cast<float>(delta);
    if (gravity != 0.0f)
        velocity.y += gravity * step;
    engine::Node2D* owner = GetOwner();
    if (owner && velocity != engine::Vector2{})
        owner->SetGlobalPosition(owner->GetGlobalPosition() + velocity * step);
}
