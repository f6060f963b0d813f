/*
 * Draws a number box with two stacked arrows at its right edge and turns left presses on them into
 * value steps. GuiInput and DrawControl split the box by the same arrow width and half height, so
 * a change to one must be made in the other.
 */
#include "engine/core/SpinBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

// As many decimals as the step shows (0.25 -> 2; any value: 2), written without allocating.
std::string_view FormatValue(double value, double step, char (&buffer)[32]) {
    // Tries more decimals until the scaled step is whole: 0.25 gives 0.25, 2.5, then 25, so 2. The
    // tolerance absorbs rounding in the product, and 6 is the limit for steps such as 1/3.
    int decimals = step > 0.0 ? 0 : 2;
    while (step > 0.0 && decimals < 6 &&
           std::fabs(step * std::pow(10.0, decimals) -
                     std::round(step * std::pow(10.0, decimals))) > 1e-9) {
        ++decimals;
    }
    const int length = std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    // snprintf returns the length the full text would need, or a negative number on error, so it
    // is held to the 31 characters the buffer can carry.
    return {buffer, static_cast<std::size_t>(std::clamp(length, 0, 31))};
}

void DrawArrow(Canvas& canvas, const Transform2D& toCanvas, const Rect2& cell, bool up,
               Color color) {
    // Taken from the height for both axes: a cell 10 high keeps 3 free on each side.
    const float inset = cell.size.y * 0.3f;
    const float tipY = up ? cell.position.y + inset : cell.End().y - inset;
    const float baseY = up ? cell.End().y - inset : cell.position.y + inset;
    const Vertex vertices[3] = {
        {toCanvas.Xform({cell.position.x + inset, baseY}), color, {}},
        {toCanvas.Xform({cell.End().x - inset, baseY}), color, {}},
        {toCanvas.Xform({cell.Center().x, tipY}), color, {}},
    };
    const int indices[3] = {0, 1, 2};
    canvas.DrawTriangles(nullptr, vertices, indices);
}

}  // namespace

bool SpinBox::GuiInput(const InputEvent& event) {
    if (event.type != InputEvent::Type::MouseButton || event.button != MouseButton::Left ||
        !event.down) {
        return false;
    }
    const Vector2 size = GetSize();
    // The position is measured from the control's own corner. A press left of the arrows is
    // reported as not handled.
    if (event.position.x < size.x - Theme::kArrowWidth) return false;
    // Y grows downwards: at height 20, a press at 9 raises the value and one at 10 lowers it.
    const bool up = event.position.y < size.y * 0.5f;
    SetValue(GetValue() + (up ? ArrowStep() : -ArrowStep()));
    return true;
}

void SpinBox::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const Vector2 size = GetSize();
    const Rect2 box = toCanvas.XformRect(Rect2({}, size));
    canvas.DrawRect(box, Theme::kTrack * tint, true, 0.0f);
    canvas.DrawRect(box, Theme::kBorder * tint, false, Theme::kBorderWidth);
    const float arrowX = size.x - Theme::kArrowWidth;
    const float half = size.y * 0.5f;
    DrawArrow(canvas, toCanvas, {arrowX, 0.0f, Theme::kArrowWidth, half}, true,
              Theme::kText * tint);
    DrawArrow(canvas, toCanvas, {arrowX, half, Theme::kArrowWidth, half}, false,
              Theme::kText * tint);
    // The text is a view into this buffer, which must live until DrawText is done.
    char buffer[32];
    const std::string_view text = FormatValue(GetValue(), GetStep(), buffer);
    const Vector2 textSize = canvas.MeasureText(text, fontSize_);
    const Vector2 at{box.position.x + Theme::kTextGap, box.Center().y - textSize.y * 0.5f};
    canvas.DrawText(text, at, fontSize_, Theme::kText * tint);
}

}  // namespace engine
