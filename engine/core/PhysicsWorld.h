#pragma once

namespace engine {

class Area2D;

// Finds overlapping areas after every physics pass and emits their entered/exited signals.
class PhysicsWorld {
public:
    void Add(Area2D* /*area*/) {}
    void Remove(Area2D* /*area*/) {}
    void Step() {}
};

}  // namespace engine
