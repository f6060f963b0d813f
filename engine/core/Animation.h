#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/AnimationTrack.h"
#include "engine/core/Node.h"
#include "engine/core/ValueTrack.h"

namespace engine {

// A clip built in code: value tracks keyed over time and a track of calls at key times.
// An AnimationPlayer plays it under a name.
class Animation {
public:
    explicit Animation(double length = 0.0, bool loop = false) : length_(length), loop_(loop) {}

    double GetLength() const { return length_; }
    void SetLength(double seconds) { length_ = seconds; }
    bool IsLoop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // A track of values handed to `setter`; `target` is the node the setter changes.
    template <class T>
    ValueTrack<T>& AddTrack(Node* target, std::type_identity_t<std::function<void(T)>> setter,
                            TrackUpdate update = TrackUpdate::Linear) {
        auto track = std::make_unique<ValueTrack<T>>(target, std::move(setter), update);
        ValueTrack<T>& added = *track;
        tracks_.push_back(std::move(track));
        return added;
    }
    // Calls at the same time run in the order they were added.
    void AddCall(double time, std::function<void()> callback);

    // Shows every value track at `time`.
    void ApplyValues(double time) const;
    // Calls in time order; FirstCallAfter finds the first one keyed after `time` (at or after
    // it when `inclusive`).
    std::size_t CallCount() const { return calls_.size(); }
    double CallTime(std::size_t index) const { return calls_[index].time; }
    void RunCall(std::size_t index) const { calls_[index].callback(); }
    std::size_t FirstCallAfter(double time, bool inclusive) const;

private:
    struct Call {
        double time;
        std::function<void()> callback;
    };

    double length_;
    bool loop_;
    std::vector<std::unique_ptr<AnimationTrack>> tracks_;
    std::vector<Call> calls_;
};

}  // namespace engine
