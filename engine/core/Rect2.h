/*
 * Holds an axis-aligned rectangle with tests and operations that return new values. The left and
 * top edges belong to it, the right and bottom ones do not, so neighbours that share an edge
 * neither intersect nor both contain a point on it. The tests expect a size that is not negative.
 */
#pragma once

#include <algorithm>

#include "Vector2.h"

namespace engine {

// Axis-aligned rectangle: top-left position and size.
struct Rect2 {
    Vector2 position;
    Vector2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vector2 pos, Vector2 extent) : position(pos), size(extent) {}
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}

    constexpr Vector2 End() const { return position + size; }
    constexpr Vector2 Center() const { return position + size * 0.5f; }
    constexpr bool HasPoint(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    constexpr bool Intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    // The smallest rectangle around both: (0, 0) size (2, 2) with (5, 1) size (1, 4) gives (0, 0)
    // size (6, 5).
    constexpr Rect2 Merge(const Rect2& o) const {
        Vector2 lo{std::min(position.x, o.position.x), std::min(position.y, o.position.y)};
        Vector2 hi{std::max(End().x, o.End().x), std::max(End().y, o.End().y)};
        return {lo, hi - lo};
    }
    // Each side moves out by the amount, so the size grows by twice that; a negative amount
    // shrinks the rectangle about the same centre.
    constexpr Rect2 Grow(float by) const {
        return {position - Vector2{by, by}, size + Vector2{2 * by, 2 * by}};
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
