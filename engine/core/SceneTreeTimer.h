#pragma once

#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/SignalAwaiter.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

// A one-shot wait made by SceneTree::CreateTimer. It follows the time scale and keeps running
// while the tree is paused; sequences await it: `co_await tree->CreateTimer(1.5);`.
class SceneTreeTimer {
public:
    explicit SceneTreeTimer(double seconds) : timeLeft_(seconds) {}

    double TimeLeft() const { return timeLeft_ > 0.0 ? timeLeft_ : 0.0; }
    bool HasFired() const { return fired_; }
    // How far past its end the frame that fired it went; 0 before it fires.
    double Overshoot() const { return fired_ && timeLeft_ < 0.0 ? -timeLeft_ : 0.0; }

    Signal<> timeout;

private:
    friend class SceneTree;
    // Returns true once it has fired.
    bool Step(double delta) {
        timeLeft_ -= delta;
        if (timeLeft_ > kTimeTolerance) return false;
        fired_ = true;
        timeout.Emit();
        return true;
    }

    double timeLeft_;
    bool fired_ = false;
};

// Keeps the timer alive while a coroutine waits on it.
class SceneTreeTimerAwaiter {
public:
    explicit SceneTreeTimerAwaiter(std::shared_ptr<SceneTreeTimer> timer)
        : timer_(std::move(timer)), inner_(timer_->timeout) {}
    bool await_ready() const noexcept { return timer_->HasFired(); }
    void await_suspend(std::coroutine_handle<> handle) { inner_.await_suspend(handle); }
    void await_resume() {}

private:
    std::shared_ptr<SceneTreeTimer> timer_;
    SignalAwaiter<> inner_;
};

inline SceneTreeTimerAwaiter operator co_await(std::shared_ptr<SceneTreeTimer> timer) {
    return SceneTreeTimerAwaiter(std::move(timer));
}

}  // namespace engine
