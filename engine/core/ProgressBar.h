#pragma once

#include "engine/core/FillMode.h"
#include "engine/core/Range.h"

namespace engine {

// A flat bar filled in proportion to its value. Any value between the bounds (step 0); it
// ignores the mouse by default.
class ProgressBar : public Range {
public:
    ProgressBar();
    explicit ProgressBar(std::string name);

    FillMode GetFillMode() const { return fillMode_; }
    void SetFillMode(FillMode mode) { fillMode_ = mode; }

protected:
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    FillMode fillMode_ = FillMode::LeftToRight;
};

}  // namespace engine
