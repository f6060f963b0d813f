/*
 * Advances a tweener's clock and turns it into progress, passing unused time back to the caller.
 */
#include "engine/core/Tweener.h"

#include <algorithm>

#include "engine/core/TimeTolerance.h"

namespace engine {

double Tweener::Step(double delta) {
    if (!started_) {
        started_ = true;
        Begin();
    }
    elapsed_ += delta;
    if (elapsed_ + kTimeTolerance < duration_) {
        Apply(elapsed_ / duration_);
        return 0.0;
    }
    finished_ = true;
    Apply(1.0);
    // Finishing within the tolerance can leave elapsed_ just short of duration_, so the leftover
    // is kept from going negative.
    return std::max(elapsed_ - duration_, 0.0);
}

}  // namespace engine
