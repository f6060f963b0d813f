/*
 * Draws the button as a filled box, a border over it and then the text, each colour multiplied by
 * the item's modulate. The draw mode is read once and picks both the box and the text colour.
 */
#include "engine/core/Button.h"

namespace engine {

namespace {

Color BoxColor(BaseButton::DrawMode mode) {
    switch (mode) {
        case BaseButton::DrawMode::Hover:
            return Theme::kButtonHover;
        case BaseButton::DrawMode::Pressed:
            return Theme::kButtonPressed;
        case BaseButton::DrawMode::Disabled:
            return Theme::kButtonDisabled;
        case BaseButton::DrawMode::Normal:
            break;
    }
    return Theme::kButtonNormal;
}

}  // namespace

void Button::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const DrawMode mode = GetDrawMode();
    const Rect2 box = toCanvas.XformRect(Rect2({}, GetSize()));
    canvas.DrawRect(box, BoxColor(mode) * tint, true, 0.0f);
    canvas.DrawRect(box, Theme::kBorder * tint, false, Theme::kBorderWidth);
    if (text_.empty()) return;
    const Vector2 textSize = canvas.MeasureText(text_, fontSize_);
    const Color textColor = mode == DrawMode::Disabled ? Theme::kTextDisabled : Theme::kText;
    // Half the text's size is taken off the box's centre: text 40 wide in a box centred at x 100
    // starts at x 80.
    canvas.DrawText(text_, box.Center() - textSize * 0.5f, fontSize_, textColor * tint);
}

}  // namespace engine
