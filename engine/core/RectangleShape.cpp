/*
 * Turns a rectangle into a placed box: the offset is transformed as a point, the half-sizes as
 * directions.
 */
#include "engine/core/RectangleShape.h"

namespace engine {

PlacedShape RectangleShape::Place(const Transform2D& transform) const {
    return PlacedShape::Box(transform.Xform(GetOffset()),
                            transform.BasisXform({size_.x * 0.5f, 0.0f}),
                            transform.BasisXform({0.0f, size_.y * 0.5f}));
}

}  // namespace engine
