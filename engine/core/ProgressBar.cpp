/*
 * Draws a range's value as a flat bar, using the ratio that Range keeps up to date.
 */
#include "engine/core/ProgressBar.h"

#include "engine/core/Theme.h"

namespace engine {

ProgressBar::ProgressBar() : ProgressBar(std::string{}) {}

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
    // Range starts with a step of 1, which would round the value to whole numbers.
    SetStep(0.0);
    SetMouseFilter(MouseFilter::Ignore);
}

void ProgressBar::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Color tint = GetDrawModulate();
    const Rect2 box = toCanvas.XformRect(Rect2({}, GetSize()));
    // Track, fill and border are painted in this order, so the outline stays visible over the
    // fill.
    canvas.DrawRect(box, Theme::kTrack * tint, true, 0.0f);
    canvas.DrawRect(FillRect(box, static_cast<float>(GetRatio()), fillMode_), Theme::kFill * tint,
                    true, 0.0f);
    canvas.DrawRect(box, Theme::kBorder * tint, false, Theme::kBorderWidth);
}

}  // namespace engine
