/*
 * Paints the fill first and the border over it, both multiplied by the control's draw modulate.
 */
#include "engine/core/Panel.h"

namespace engine {

void Panel::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const Rect2 box = toCanvas.XformRect(Rect2({}, GetSize()));
    canvas.DrawRect(box, color_ * tint, true, 0.0f);
    if (borderWidth_ > 0.0f) canvas.DrawRect(box, borderColor_ * tint, false, borderWidth_);
}

}  // namespace engine
