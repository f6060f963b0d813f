#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "game/Component/Component/Component.h"

// Plain ballistic motion of the owner: a velocity, and a gravity added to its vertical part,
// applied every physics step.
class BodyMoveComponent : public Component {
public:
    explicit BodyMoveComponent(std::string name = "BodyMoveComponent")
        : Component(std::move(name)) {}

    // px/s
    engine::Vector2 velocity;
    // px/s², added to velocity.y
    float gravity = 0.0f;

    void SetVelocity(engine::Vector2 newVelocity = {}) { velocity = newVelocity; }
    void SetGravity(float newGravity = 0.0f) { gravity = newGravity; }
    void MoveClear();
    bool IsMoving() const { return gravity != 0.0f || velocity != engine::Vector2{}; }

protected:
    void PhysicsProcess(double delta) override;
};
