/*
 * Turns a tweener's progress into setter calls: transition and ease bend the progress into a
 * weight, the weight blends the two end values, and the setter gets the result.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Easing.h"
#include "engine/core/Interpolate.h"
#include "engine/core/Tweener.h"

namespace engine {

// Calls a setter with a value eased from `from` to `to`; the last call passes `to` exactly.
template <class T>
class MethodTweener : public Tweener {
public:
    MethodTweener(std::function<void(T)> setter, T from, T to, double duration)
        : Tweener(duration), setter_(std::move(setter)), from_(from), to_(to) {}

    MethodTweener& SetTransition(Transition transition) {
        transition_ = transition;
        return *this;
    }
    MethodTweener& SetEase(Ease ease) {
        ease_ = ease;
        return *this;
    }

protected:
    // Lets a derived class replace the start value; later Apply calls blend from it.
    void SetFrom(T from) { from_ = from; }
    void Apply(double progress) override {
        // The end skips the blend, whose float rounding could miss the target.
        if (progress >= 1.0) {
            setter_(to_);
            return;
        }
        const double weight = Easing::Apply(transition_, ease_, progress);
        setter_(Interpolate(from_, to_, static_cast<float>(weight)));
    }

private:
    std::function<void(T)> setter_;
    T from_;
    T to_;
    Transition transition_ = Transition::Linear;
    Ease ease_ = Ease::InOut;
};

}  // namespace engine
