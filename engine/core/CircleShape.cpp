/*
 * Places the circle in world space; with axis lengths 2 and 3, a radius of 10 becomes 30.
 */
#include "engine/core/CircleShape.h"

#include <algorithm>

namespace engine {

PlacedShape CircleShape::Place(const Transform2D& transform) const {
    const float scale = std::max(transform.x.Length(), transform.y.Length());
    return PlacedShape::Circle(transform.Xform(GetOffset()), radius_ * scale);
}

}  // namespace engine
