#pragma once

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// Animates values over time for the node that made it (Node::CreateTween). It pauses with its
// node and ends when the node is freed.
class Tween {
public:
    explicit Tween(Node* owner) : owner_(owner) {}

    Node* GetOwner() const { return owner_.Get(); }
    void Kill() { killed_ = true; }
    bool IsValid() const { return !killed_ && owner_.IsValid(); }

    Signal<> finished;

private:
    friend class SceneTree;
    // Advances by delta; returns false once the tween is over.
    bool Step(double /*delta*/) { return IsValid(); }

    NodeRef<Node> owner_;
    bool killed_ = false;
};

}  // namespace engine
