#pragma once

#include <functional>
#include <utility>

#include "engine/core/MethodTweener.h"
#include "engine/core/Node.h"

namespace engine {

// Moves a node's value to `to`, starting from the value it has when the tweener starts (not
// when the tween is built). Once the target is freed it leaves it alone and just lets its time
// run out, so the rest of the tween keeps its timing.
template <class T>
class PropertyTweener : public MethodTweener<T> {
public:
    PropertyTweener(Node* target, std::function<T()> getter, std::function<void(T)> setter, T to,
                    double duration)
        : MethodTweener<T>(std::move(setter), to, to, duration),
          target_(target),
          getter_(std::move(getter)) {}

protected:
    void Begin() override {
        if (target_.IsValid()) this->SetFrom(getter_());
    }
    void Apply(double progress) override {
        if (target_.IsValid()) MethodTweener<T>::Apply(progress);
    }

private:
    NodeRef<Node> target_;
    std::function<T()> getter_;
};

}  // namespace engine
