/*
 * Tests placed boxes and circles for overlap. Overlaps picks a helper by the two kinds: separating
 * axes for two boxes, a centre-and-edges test for a box and a circle, centre distance for two
 * circles. AnyOverlap applies it to pairs from two sets and stops at the first hit.
 */
#include "engine/core/PlacedShape.h"

#include <cmath>

namespace engine {

namespace {

Vector2 Perpendicular(Vector2 v) {
    return {-v.y, v.x};
}

// Separating-axis test on the edge normals of both boxes. Axes need not be unit length: both
// projections and the distance scale alike.
bool BoxesOverlap(const PlacedShape& a, const PlacedShape& b) {
    // Opposite edges are parallel, so two normals per box are enough. A zero half-axis gives a
    // zero normal, on which 0 >= 0 holds, so such a box overlaps nothing.
    const Vector2 axes[4] = {Perpendicular(a.halfX), Perpendicular(a.halfY), Perpendicular(b.halfX),
                             Perpendicular(b.halfY)};
    const Vector2 d = b.center - a.center;
    for (const Vector2& n : axes) {
        float reachA = std::fabs(a.halfX.Dot(n)) + std::fabs(a.halfY.Dot(n));
        float reachB = std::fabs(b.halfX.Dot(n)) + std::fabs(b.halfY.Dot(n));
        // Half-axes (1, 0) and (0, 1) on both boxes, centres 2 apart along x: on normal (-1, 0)
        // the distance 2 equals the reach 1 + 1, so they only touch.
        if (std::fabs(d.Dot(n)) >= reachA + reachB)
            return false;
    }
    return true;
}

float SegmentDistanceSquared(Vector2 p, Vector2 from, Vector2 to) {
    const Vector2 edge = to - from;
    const float lengthSquared = edge.LengthSquared();
    // The projection of p along the segment, 0 at from and 1 at to; a segment without length uses
    // from.
    float t = lengthSquared > 0.0f ? (p - from).Dot(edge) / lengthSquared : 0.0f;
    t = std::fmax(0.0f, std::fmin(1.0f, t));
    return (p - (from + edge * t)).LengthSquared();
}

// Exact for any parallelogram: the centre lies inside, or an edge passes within the radius.
bool BoxCircleOverlap(const PlacedShape& box, const PlacedShape& circle) {
    const float det = box.halfX.Cross(box.halfY);
    if (det == 0.0f || circle.radius <= 0.0f)
        return false;
    const Vector2 d = circle.center - box.center;
    // Solves d = u * halfX + v * halfY. For half-axes (2, 0) and (0, 1) and d = (3, 0), det is 2,
    // u is 1.5 and v is 0: outside, so the edges decide.
    const float u = d.Cross(box.halfY) / det;
    const float v = box.halfX.Cross(d) / det;
    if (std::fabs(u) < 1.0f && std::fabs(v) < 1.0f)
        return true;
    const Vector2 c = box.center;
    // Listed around the outline, so that neighbours in the array, wrapping at the end, share an
    // edge.
    const Vector2 corners[4] = {c - box.halfX - box.halfY, c + box.halfX - box.halfY,
                                c + box.halfX + box.halfY, c - box.halfX + box.halfY};
    const float radiusSquared = circle.radius * circle.radius;
    for (int i = 0; i < 4; ++i) {
        if (SegmentDistanceSquared(circle.center, corners[i], corners[(i + 1) % 4]) <
            radiusSquared) {
            return true;
        }
    }
    return false;
}

bool CirclesOverlap(const PlacedShape& a, const PlacedShape& b) {
    // Each radius is checked, because a zero one could still pass the distance test against a
    // larger circle.
    if (a.radius <= 0.0f || b.radius <= 0.0f)
        return false;
    const float reach = a.radius + b.radius;
    return (b.center - a.center).LengthSquared() < reach * reach;
}

}  // namespace

Rect2 PlacedShape::Bounds() const {
    Vector2 extent{radius, radius};
    if (kind == Kind::Box) {
        // Half-axes (3, 4) and (-4, 3) give an extent of (7, 7).
        extent = {std::fabs(halfX.x) + std::fabs(halfY.x), std::fabs(halfX.y) + std::fabs(halfY.y)};
    }
    return {center - extent, extent * 2.0f};
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (kind == Kind::Box) {
        return other.kind == Kind::Box ? BoxesOverlap(*this, other)
                                       : BoxCircleOverlap(*this, other);
    }
    // BoxCircleOverlap takes the box first, so the operands are swapped here.
    return other.kind == Kind::Box ? BoxCircleOverlap(other, *this) : CirclesOverlap(*this, other);
}

bool PlacedShape::AnyOverlap(std::span<const PlacedShape> a, std::span<const PlacedShape> b) {
    for (const PlacedShape& shapeA : a) {
        for (const PlacedShape& shapeB : b) {
            if (shapeA.Overlaps(shapeB))
                return true;
        }
    }
    return false;
}

}  // namespace engine
