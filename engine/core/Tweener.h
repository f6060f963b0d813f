#pragma once

namespace engine {

// One timed piece of a Tween: a value moving, a pause, a call.
class Tweener {
public:
    explicit Tweener(double duration) : duration_(duration) {}
    virtual ~Tweener() = default;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    bool IsFinished() const { return finished_; }
    // Runs `delta` more seconds; returns the part of delta past the end (0 while it runs), so
    // the tweener after it starts exactly where this one ended.
    double Step(double delta);

protected:
    // Called once, on the first step: the moment to read a start value.
    virtual void Begin() {}
    // Shows the state at `progress` in [0, 1); 1 exactly once, at the end.
    virtual void Apply(double progress) = 0;

private:
    double duration_;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
