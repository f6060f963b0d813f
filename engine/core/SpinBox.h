#pragma once

#include "engine/core/Range.h"
#include "engine/core/Theme.h"

namespace engine {

// A number with two arrows at its right end: a left press on the upper arrow adds one step,
// on the lower one takes one away (one unit when the step is 0).
class SpinBox : public Range {
public:
    using Range::Range;

    int GetFontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

protected:
    bool GuiInput(const InputEvent& event) override;
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    double ArrowStep() const { return GetStep() > 0.0 ? GetStep() : 1.0; }

    int fontSize_ = Theme::kFontSize;
};

}  // namespace engine
