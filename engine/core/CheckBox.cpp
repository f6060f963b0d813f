/*
 * A button that is always built in toggle mode and draws its pressed state as a filled mark. The
 * box, the mark and the text are laid out from the same transformed square, with the text to its
 * right.
 */
#include "engine/core/CheckBox.h"

namespace engine {

CheckBox::CheckBox() : CheckBox(std::string{}) {}

CheckBox::CheckBox(std::string name) : BaseButton(std::move(name)) { SetToggleMode(true); }

void CheckBox::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const DrawMode mode = GetDrawMode();
    const Vector2 size = GetSize();
    const float side = Theme::kCheckSize;
    // Centred vertically at the left edge: a side of 16 in a height of 30 leaves 7 above.
    const Rect2 box = toCanvas.XformRect({0.0f, (size.y - side) * 0.5f, side, side});
    const Color frame = mode == DrawMode::Hover ? Theme::kButtonHover : Theme::kButtonNormal;
    canvas.DrawRect(box, frame * tint, true, 0.0f);
    canvas.DrawRect(box, Theme::kBorder * tint, false, Theme::kBorderWidth);
    // The negative growth insets the mark by 3 canvas pixels on each side, leaving the frame
    // visible.
    if (IsPressed()) canvas.DrawRect(box.Grow(-3.0f), Theme::kFill * tint, true, 0.0f);
    if (text_.empty()) return;
    const Vector2 textSize = canvas.MeasureText(text_, fontSize_);
    const Vector2 at{box.End().x + Theme::kTextGap, box.Center().y - textSize.y * 0.5f};
    const Color textColor = mode == DrawMode::Disabled ? Theme::kTextDisabled : Theme::kText;
    canvas.DrawText(text_, at, fontSize_, textColor * tint);
}

}  // namespace engine
