/*
 * Lays children out along one axis and reports the space they need. SortChildren and
 * ComputeContentMinimumSize walk the same visible children with the same separation, so a change
 * to one has to be matched in the other.
 */
#include "engine/core/BoxContainer.h"

#include <algorithm>

namespace engine {

BoxContainer::BoxContainer(std::string name, bool vertical)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::SetSeparation(float separation) {
    separation_ = separation;
    // The gap affects both the positions and the minimum size.
    QueueSort();
}

void BoxContainer::SortChildren() {
    const Vector2 size = GetSize();
    float along = 0.0f;
    ForEachLaidOutChild([&](Control& child) {
        const Vector2 minimum = child.GetMinimumSize();
        if (vertical_) {
            FitChildInRect(child, {0.0f, along, size.x, minimum.y});
            // In a column with minimum heights 20 and 30 and a separation of 4, the children start
            // at 0 and 24.
            along += minimum.y + separation_;
        } else {
            FitChildInRect(child, {along, 0.0f, minimum.x, size.y});
            along += minimum.x + separation_;
        }
    });
}

Vector2 BoxContainer::ComputeContentMinimumSize() const {
    float along = 0.0f;
    float across = 0.0f;
    int count = 0;
    ForEachLaidOutChild([&](Control& child) {
        const Vector2 minimum = child.GetMinimumSize();
        along += vertical_ ? minimum.y : minimum.x;
        across = std::max(across, vertical_ ? minimum.x : minimum.y);
        ++count;
    });
    if (count > 1) along += separation_ * static_cast<float>(count - 1);
    return vertical_ ? Vector2{across, along} : Vector2{along, across};
}

}  // namespace engine
