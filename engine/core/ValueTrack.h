#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AnimationTrack.h"
#include "engine/core/Interpolate.h"
#include "engine/core/Node.h"
#include "engine/core/TimeTolerance.h"

namespace engine {

// Linear blends between neighbouring keys; discrete holds each key until the next.
enum class TrackUpdate { Linear, Discrete };

// Keyed values of one type handed to a setter. Before the first key the track shows the first
// key, after the last one the last. A bool track is always discrete. The track goes quiet once
// its target node is freed (a null target is never checked).
template <class T>
class ValueTrack : public AnimationTrack {
public:
    ValueTrack(Node* target, std::function<void(T)> setter, TrackUpdate update)
        : target_(target), watchesTarget_(target != nullptr), setter_(std::move(setter)),
          update_(std::is_same_v<T, bool> ? TrackUpdate::Discrete : update) {}

    // Keys may come in any order; keys at the same time keep the order they came in.
    ValueTrack& AddKey(double time, T value) {
        auto at = std::upper_bound(keys_.begin(), keys_.end(), time,
                                   [](double t, const Key& key) { return t < key.time; });
        keys_.insert(at, Key{time, value});
        return *this;
    }

    void Apply(double time) const override {
        if (keys_.empty() || (watchesTarget_ && !target_.IsValid())) return;
        // A key reached within the tolerance counts as reached, as calls do.
        auto next = std::upper_bound(keys_.begin(), keys_.end(), time + kTimeTolerance,
                                     [](double t, const Key& key) { return t < key.time; });
        if (next == keys_.begin()) {
            setter_(keys_.front().value);
            return;
        }
        const Key& previous = *(next - 1);
        if (next == keys_.end() || update_ == TrackUpdate::Discrete) {
            setter_(previous.value);
            return;
        }
        if constexpr (!std::is_same_v<T, bool>) {
            double weight = (time - previous.time) / (next->time - previous.time);
            weight = std::clamp(weight, 0.0, 1.0);
            setter_(Interpolate(previous.value, next->value, static_cast<float>(weight)));
        }
    }

private:
    struct Key {
        double time;
        T value;
    };

    NodeRef<Node> target_;
    bool watchesTarget_;
    std::function<void(T)> setter_;
    TrackUpdate update_;
    std::vector<Key> keys_;
};

}  // namespace engine
