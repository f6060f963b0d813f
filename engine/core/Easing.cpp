#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kBackOvershoot = 1.70158;
// The classic in-out back curve overshoots more than its halves would on their own.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;

}  // namespace

double Easing::In(Transition transition, double t, double backOvershoot) {
    switch (transition) {
        case Transition::Linear:
            return t;
        case Transition::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case Transition::Quad:
            return t * t;
        case Transition::Cubic:
            return t * t * t;
        case Transition::Back:
            return t * t * ((backOvershoot + 1.0) * t - backOvershoot);
    }
    return t;
}

double Easing::Apply(Transition transition, Ease ease, double t) {
    // Out and in-out are the in curve mirrored and halved.
    switch (ease) {
        case Ease::In:
            return In(transition, t, kBackOvershoot);
        case Ease::Out:
            return 1.0 - In(transition, 1.0 - t, kBackOvershoot);
        case Ease::InOut:
            if (t < 0.5) return In(transition, 2.0 * t, kBackInOutOvershoot) / 2.0;
            return 1.0 - In(transition, 2.0 - 2.0 * t, kBackInOutOvershoot) / 2.0;
    }
    return t;
}

}  // namespace engine
