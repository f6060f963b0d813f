/*
 * Converts left-button presses and pointer motion into a ratio of the range, and draws track, fill
 * and grabber from that ratio. A press sets dragging_, which lets motion change the value until
 * the release clears it.
 */
#include "engine/core/HSlider.h"

#include <algorithm>

#include "engine/core/Theme.h"

namespace engine {

void HSlider::SetValueAt(float x) {
    const float width = GetSize().x;
    // At width 200, x 50 gives 0.25 and x -10 clamps to 0. A zero width gives 0 instead of a
    // division by zero.
    SetRatio(width > 0.0f ? std::clamp(x / width, 0.0f, 1.0f) : 0.0f);
}

bool HSlider::GuiInput(const InputEvent& event) {
    if (event.type == InputEvent::Type::MouseMotion) {
        if (dragging_) SetValueAt(event.position.x);
        return dragging_;
    }
    if (event.type != InputEvent::Type::MouseButton || event.button != MouseButton::Left) {
        return false;
    }
    if (event.down) {
        // Saved before the jump to the pointer, so a plain click that moves the value also counts
        // as a change.
        valueBeforeDrag_ = GetValue();
        dragging_ = true;
        SetValueAt(event.position.x);
        dragStarted.Emit();
    } else if (dragging_) {
        SetValueAt(event.position.x);
        // Cleared before the signal, so a dragEnded handler already sees IsDragging() false.
        dragging_ = false;
        dragEnded.Emit(GetValue() != valueBeforeDrag_);
    }
    return true;
}

void HSlider::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const Vector2 size = GetSize();
    const float filled = size.x * static_cast<float>(GetRatio());
    const float trackTop = (size.y - Theme::kTrackHeight) * 0.5f;
    canvas.DrawRect(toCanvas.XformRect({0.0f, trackTop, size.x, Theme::kTrackHeight}),
                    Theme::kTrack * tint, true, 0.0f);
    canvas.DrawRect(toCanvas.XformRect({0.0f, trackTop, filled, Theme::kTrackHeight}),
                    Theme::kFill * tint, true, 0.0f);
    const float grabber = Theme::kGrabberWidth;
    // Centred on the end of the fill, so at ratio 0 or 1 half of it extends past the track.
    const Rect2 grab = toCanvas.XformRect({filled - grabber * 0.5f, 0.0f, grabber, size.y});
    canvas.DrawRect(grab, Theme::kGrabber * tint, true, 0.0f);
    canvas.DrawRect(grab, Theme::kBorder * tint, false, Theme::kBorderWidth);
}

}  // namespace engine
