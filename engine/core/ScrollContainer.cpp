/*
 * Lays children out over an area that may exceed the container and slides it by an offset. Limits,
 * layout and bars are worked out afresh from the children's minimum sizes, so the stored offset is
 * the only scroll state. ScrollTo only queues a sort; SortChildren does the moving.
 */
#include "engine/core/ScrollContainer.h"

#include <algorithm>

#include "engine/core/Theme.h"

namespace engine {

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name)) {
    SetClipContents(true);
}

Vector2 ScrollContainer::GetContentSize() const {
    // Starting from the container's own size keeps the overflow in ClampScroll from going
    // negative, as std::clamp needs its lower bound not above the upper.
    Vector2 content = GetSize();
    ForEachLaidOutChild([&content](Control& child) {
        const Vector2 minimum = child.GetMinimumSize();
        content = {std::max(content.x, minimum.x), std::max(content.y, minimum.y)};
    });
    return content;
}

Vector2 ScrollContainer::ClampScroll(Vector2 offset) const {
    const Vector2 overflow = GetContentSize() - GetSize();
    return {std::clamp(offset.x, 0.0f, overflow.x), std::clamp(offset.y, 0.0f, overflow.y)};
}

// Clamped again on reading, since the container or its content may have changed size after
// ScrollTo.
Vector2 ScrollContainer::GetScrollOffset() const { return ClampScroll(scroll_); }

void ScrollContainer::ScrollTo(Vector2 offset) {
    scroll_ = ClampScroll(offset);
    QueueSort();
}

void ScrollContainer::SortChildren() {
    const Vector2 size = GetSize();
    const Vector2 offset = GetScrollOffset();
    ForEachLaidOutChild([&](Control& child) {
        const Vector2 minimum = child.GetMinimumSize();
        FitChildInRect(child,
                       {-offset, {std::max(size.x, minimum.x), std::max(size.y, minimum.y)}});
    });
}

void ScrollContainer::DrawControl(Canvas& canvas, const Transform2D& toCanvas) {
    const Vector2 size = GetSize();
    const Vector2 content = GetContentSize();
    const Vector2 offset = GetScrollOffset();
    const Color color = Theme::kScrollBar * GetDrawModulate();
    const float bar = Theme::kScrollBarWidth;
    if (content.y > size.y) {
        // With height 100, content 400 and offset 200, the thumb starts at 50 and is 25 long; at
        // the largest offset, 300, it ends at 100.
        const Rect2 thumb{size.x - bar, size.y * offset.y / content.y, bar,
                          size.y * size.y / content.y};
        canvas.DrawRect(toCanvas.XformRect(thumb), color, true, 0.0f);
    }
    if (content.x > size.x) {
        const Rect2 thumb{size.x * offset.x / content.x, size.y - bar, size.x * size.x / content.x,
                          bar};
        canvas.DrawRect(toCanvas.XformRect(thumb), color, true, 0.0f);
    }
}

}  // namespace engine
