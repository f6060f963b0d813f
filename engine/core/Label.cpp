#include "engine/core/Label.h"

namespace engine {

namespace {

// Where a run of `length` starts in a span of `room`. Both alignments list start, centre, end
// in that order, so 0, 1, 2 give no slack, half of it or all of it.
float Place(float room, float length, int alignment) { return (room - length) * 0.5f * alignment; }

}  // namespace

Label::Label() : Label(std::string{}) {}

Label::Label(std::string name) : Control(std::move(name)) { SetMouseFilter(MouseFilter::Ignore); }

void Label::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    if (text_.empty()) return;
    const Rect2 box = toCanvas.XformRect(Rect2({}, GetSize()));
    const Vector2 textSize = canvas.MeasureText(text_, fontSize_);
    const Vector2 at =
        box.position + Vector2{Place(box.size.x, textSize.x, static_cast<int>(horizontal_)),
                               Place(box.size.y, textSize.y, static_cast<int>(vertical_))};
    canvas.DrawText(text_, at, fontSize_, fontColor_ * GetDrawModulate());
}

}  // namespace engine
