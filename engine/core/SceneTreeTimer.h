#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/core/SignalAwaiter.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

// A one-shot wait made by SceneTree::CreateTimer. It follows the time scale and keeps running
// while the tree is paused; sequences await it: `co_await tree->CreateTimer(1.5);`. Like a
// Timer node, one made during frame N counts from frame N + 1, wherever in the frame it was made.
class SceneTreeTimer {
public:
    SceneTreeTimer(double seconds, std::uint64_t startFrame)
        : timeLeft_(seconds), startFrame_(startFrame) {}

    double TimeLeft() const { return timeLeft_ > 0.0 ? timeLeft_ : 0.0; }
    bool HasFired() const { return fired_; }
    // How far past its end the frame that fired it went; 0 before it fires.
    double Overshoot() const { return fired_ && timeLeft_ < 0.0 ? -timeLeft_ : 0.0; }

    Signal<> timeout;

private:
    friend class SceneTree;
    // Returns true once it has fired.
    bool Step(double delta, std::uint64_t frame) {
        if (frame == startFrame_) return false;
        timeLeft_ -= delta;
        if (timeLeft_ > kTimeTolerance) return false;
        fired_ = true;
        timeout.Emit();
        return true;
    }

    double timeLeft_;
    std::uint64_t startFrame_;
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
