/*
 * Keeps a clip's calls sorted by time, so a player can find its starting index by binary search
 * and walk forward.
 */
#include "engine/core/Animation.h"

#include <algorithm>

#include "engine/core/TimeTolerance.h"

namespace engine {

void Animation::AddCall(double time, std::function<void()> callback) {
    auto at = std::upper_bound(calls_.begin(), calls_.end(), time,
                               [](double t, const Call& call) { return t < call.time; });
    calls_.insert(at, Call{time, std::move(callback)});
}

void Animation::ApplyValues(double time) const {
    for (const auto& track : tracks_) track->Apply(time);
}

std::size_t Animation::FirstCallAfter(double time, bool inclusive) const {
    auto first = std::partition_point(calls_.begin(), calls_.end(), [&](const Call& call) {
        // A call within the tolerance of `time` counts as being at it: inclusive finds it,
        // exclusive passes over it.
        return inclusive ? call.time < time - kTimeTolerance : call.time <= time + kTimeTolerance;
    });
    return static_cast<std::size_t>(first - calls_.begin());
}

}  // namespace engine
