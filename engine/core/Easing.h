#pragma once

namespace engine {

// The shape of a tween's curve.
enum class Transition { Linear, Sine, Quad, Cubic, Back };
// Which end of the curve the shape applies to.
enum class Ease { In, Out, InOut };

// Easing curves on normalised time: 0 at t = 0 and 1 at t = 1; back overshoots in between.
class Easing {
public:
    static double Apply(Transition transition, Ease ease, double t);

private:
    static double In(Transition transition, double t, double backOvershoot);
};

}  // namespace engine
