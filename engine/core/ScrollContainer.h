#pragma once

#include "engine/core/Container.h"

namespace engine {

// Shows a part of content larger than itself: each child is at least as large as the
// container, moved by the scroll offset and clipped to the container's rectangle. Thin bars
// show where the view is when the content overflows.
class ScrollContainer : public Container {
public:
    explicit ScrollContainer(std::string name = {});

    // Kept between (0, 0) and how far the content overflows.
    Vector2 GetScrollOffset() const;
    void ScrollTo(Vector2 offset);
    // The size of the largest child as laid out.
    Vector2 GetContentSize() const;

protected:
    void SortChildren() override;
    Vector2 ComputeContentMinimumSize() const override { return {}; }
    void DrawControl(Canvas& canvas, const Transform2D& toCanvas) override;

private:
    Vector2 ClampScroll(Vector2 offset) const;

    Vector2 scroll_;
};

}  // namespace engine
