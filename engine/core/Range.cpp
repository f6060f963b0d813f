/*
 * Keeps a value within its bounds and on its steps: every setter here ends in SetValue, which
 * constrains, stores and then signals.
 */
#include "engine/core/Range.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Range::SetMin(double min) {
    min_ = min;
    SetValue(value_);
}

void Range::SetMax(double max) {
    max_ = max;
    SetValue(value_);
}

void Range::SetStep(double step) {
    step_ = step;
    SetValue(value_);
}

void Range::SetValue(double value) {
    value = Constrained(value);
    // An unchanged result emits nothing, so a listener that sets the same value again does not
    // loop.
    if (value == value_) return;
    value_ = value;
    valueChanged.Emit(value_);
}

double Range::GetRatio() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0; }

double Range::Constrained(double value) const {
    // Snapping comes before clamping: with bounds 0 and 100 and step 40, 100 rounds to 120 and is
    // capped at 100, off the steps.
    if (step_ > 0.0) value = min_ + std::round((value - min_) / step_) * step_;
    // max before min: with bounds that cross, the minimum wins.
    return std::max(min_, std::min(value, max_));
}

}  // namespace engine
