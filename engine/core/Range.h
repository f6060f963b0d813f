#pragma once

#include "engine/core/Control.h"
#include "engine/core/Signal.h"

namespace engine {

// A number between a minimum and a maximum, snapped to steps counted from the minimum (step 0:
// any value). Changing it, also by moving a bound past it, emits valueChanged.
class Range : public Control {
public:
    using Control::Control;

    double GetMin() const { return min_; }
    void SetMin(double min);
    double GetMax() const { return max_; }
    void SetMax(double max);
    double GetStep() const { return step_; }
    void SetStep(double step);
    double GetValue() const { return value_; }
    void SetValue(double value);
    // Where the value sits between the bounds, 0..1 (0 when they meet).
    double GetRatio() const;
    void SetRatio(double ratio) { SetValue(min_ + ratio * (max_ - min_)); }

    Signal<double> valueChanged;

private:
    double Constrained(double value) const;

    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
};

}  // namespace engine
