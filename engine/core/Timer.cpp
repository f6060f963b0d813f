#include "engine/core/Timer.h"

#include "engine/core/SceneTree.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

void Timer::Start() {
    timeLeft_ = waitTime_ > 0.0 ? waitTime_ : 0.0;
    // Frame 0 is never stepped, so a timer started outside a tree counts from its first frame.
    startFrame_ = GetTree() ? GetTree()->GetFrame() : 0;
    stopped_ = false;
}

void Timer::Start(double seconds) {
    waitTime_ = seconds;
    Start();
}

void Timer::Stop() {
    stopped_ = true;
    timeLeft_ = 0.0;
}

double Timer::TimeLeft() const {
    if (stopped_ || timeLeft_ < 0.0) return 0.0;
    return timeLeft_;
}

void Timer::Ready() {
    if (autostart_) Start();
}

void Timer::Process(double delta) {
    if (stopped_ || GetTree()->GetFrame() == startFrame_) return;
    timeLeft_ -= delta;
    if (timeLeft_ > kTimeTolerance) return;
    if (oneShot_) {
        Stop();
    } else {
        timeLeft_ += waitTime_;
    }
    // Last, so a handler may restart or stop the timer.
    timeout.Emit();
}

}  // namespace engine
