#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

// The sun's plain motion: a velocity and a gravity that move its parent every physics step.
// Callers reach it as the sun's bodyMoveComponent.
class SunBodyMove : public engine::Node {
public:
    explicit SunBodyMove(std::string name = "SunBodyMove") : engine::Node(std::move(name)) {}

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
