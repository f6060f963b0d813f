#pragma once

#include "engine/core/Range.h"
#include "engine/core/Signal.h"

namespace engine {

// A horizontal track with a grabber. A left press jumps the value to the pointer and starts a
// drag; the value follows the pointer until the release, which ends the drag and tells whether
// the value differs from the one before the press.
class HSlider : public Range {
public:
    using Range::Range;

    bool IsDragging() const { return dragging_; }

    Signal<> dragStarted;
    Signal<bool> dragEnded;

protected:
    bool GuiInput(const InputEvent& event) override;
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    void SetValueAt(float x);

    double valueBeforeDrag_ = 0.0;
    bool dragging_ = false;
};

}  // namespace engine
