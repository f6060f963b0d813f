/*
 * Defers layout behind two flags: QueueSort sets both, GetContentMinimumSize clears one and
 * EnsureSorted the other, so each result is recomputed only when asked for.
 */
#include "engine/core/Container.h"

namespace engine {

Container::Container() : Container(std::string{}) {}

Container::Container(std::string name) : Control(std::move(name)) {
    SetMouseFilter(MouseFilter::Ignore);
}

void Container::QueueSort() {
    sortDirty_ = true;
    minimumDirty_ = true;
    // Follows the flags, so that a size query made in response already recomputes.
    MinimumSizeChanged();
}

Vector2 Container::GetContentMinimumSize() const {
    if (minimumDirty_) {
        contentMinimum_ = ComputeContentMinimumSize();
        minimumDirty_ = false;
    }
    return contentMinimum_;
}

void Container::FitChildInRect(Control& child, const Rect2& rect) const {
    for (int i = 0; i < 4; ++i) child.anchors_[i] = 0.0f;
    child.offsets_[0] = rect.position.x;
    child.offsets_[1] = rect.position.y;
    // The last two offsets hold the far edges, not the size: position (10, 0) with size (30, 20)
    // stores 10, 0, 40, 20.
    child.offsets_[2] = rect.End().x;
    child.offsets_[3] = rect.End().y;
}

void Container::EnsureSorted() {
    const Vector2 size = GetSize();
    if (!sortDirty_ && size == sortedSize_) return;
    // Cleared first: the children's rectangles are read while they are placed.
    sortDirty_ = false;
    sortedSize_ = size;
    SortChildren();
}

}  // namespace engine
