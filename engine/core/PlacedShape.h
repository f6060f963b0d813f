#pragma once

#include <span>

#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"

namespace engine {

// A collision shape placed in world space, ready for overlap tests. A box keeps its centre and
// two half-axis vectors, so rotation, non-uniform scale and flips stay exact (an oriented box,
// not its bounding box). Shapes that only touch do not overlap, and a shape without area
// overlaps nothing.
struct PlacedShape {
    enum class Kind { Box, Circle };

    Kind kind = Kind::Circle;
    Vector2 center;
    Vector2 halfX;
    Vector2 halfY;
    float radius = 0.0f;

    static PlacedShape Box(Vector2 center, Vector2 halfX, Vector2 halfY) {
        return {Kind::Box, center, halfX, halfY, 0.0f};
    }
    static PlacedShape Circle(Vector2 center, float radius) {
        return {Kind::Circle, center, {}, {}, radius};
    }

    Rect2 Bounds() const;
    bool Overlaps(const PlacedShape& other) const;
    // Whether a shape of one set overlaps a shape of the other.
    static bool AnyOverlap(std::span<const PlacedShape> a, std::span<const PlacedShape> b);
};

}  // namespace engine
