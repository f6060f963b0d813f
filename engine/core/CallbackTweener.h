#pragma once

#include <functional>
#include <utility>

#include "engine/core/Tweener.h"

namespace engine {

// Calls a function once, when the tween reaches it; takes no time.
class CallbackTweener : public Tweener {
public:
    explicit CallbackTweener(std::function<void()> callback)
        : Tweener(0.0), callback_(std::move(callback)) {}

protected:
    void Apply(double /*progress*/) override { callback_(); }

private:
    std::function<void()> callback_;
};

}  // namespace engine
