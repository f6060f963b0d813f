#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"

namespace engine {

// A countdown that belongs to a scene: it counts in its Process, so it stops while its node is
// paused and follows the time scale. A timer started during frame N counts from frame N + 1,
// wherever it sits in the tree; a start of zero or less therefore fires on the next frame.
// One-shot by default; a repeating timer restarts at once and carries the overshoot.
class Timer : public Node {
public:
    using Node::Node;

    void SetWaitTime(double seconds) { waitTime_ = seconds; }
    double GetWaitTime() const { return waitTime_; }
    void SetOneShot(bool oneShot) { oneShot_ = oneShot; }
    bool IsOneShot() const { return oneShot_; }
    // Starts with the wait time when the timer is ready.
    void SetAutostart(bool autostart) { autostart_ = autostart; }
    bool IsAutostart() const { return autostart_; }

    // Starts (or restarts) with the wait time.
    void Start();
    // Sets the wait time to `seconds` and starts.
    void Start(double seconds);
    void Stop();
    bool IsStopped() const { return stopped_; }
    // Seconds until the next timeout; 0 when stopped.
    double TimeLeft() const;

    Signal<> timeout;

protected:
    void Ready() override;
    void Process(double delta) override;

private:
    double waitTime_ = 1.0;
    double timeLeft_ = 0.0;
    std::uint64_t startFrame_ = 0;
    bool oneShot_ = true;
    bool autostart_ = false;
    bool stopped_ = true;
};

}  // namespace engine
