#pragma once

#include <cmath>

#include "Rect2.h"
#include "Vector2.h"

namespace engine {

// 2D affine transform: columns x and y are the basis, origin the translation.
// A point p maps to x * p.x + y * p.y + origin.
struct Transform2D {
    Vector2 x{1.0f, 0.0f};
    Vector2 y{0.0f, 1.0f};
    Vector2 origin{0.0f, 0.0f};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vector2 xAxis, Vector2 yAxis, Vector2 translation)
        : x(xAxis), y(yAxis), origin(translation) {}

    // Scale first, then rotate, then translate: the order a node applies its own values.
    static Transform2D Make(Vector2 position, float rotation, Vector2 scale) {
        float c = std::cos(rotation), s = std::sin(rotation);
        return {Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y, position};
    }
    static constexpr Transform2D Translation(Vector2 offset) { return {{1, 0}, {0, 1}, offset}; }

    constexpr Vector2 Xform(Vector2 p) const { return x * p.x + y * p.y + origin; }
    constexpr Vector2 BasisXform(Vector2 v) const { return x * v.x + y * v.y; }
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {BasisXform(o.x), BasisXform(o.y), Xform(o.origin)};
    }
    constexpr float Determinant() const { return x.x * y.y - x.y * y.x; }
    constexpr Transform2D AffineInverse() const {
        float det = Determinant();
        float inv = det != 0.0f ? 1.0f / det : 0.0f;
        Vector2 ix{y.y * inv, -x.y * inv};
        Vector2 iy{-y.x * inv, x.x * inv};
        Transform2D r{ix, iy, {}};
        r.origin = -r.BasisXform(origin);
        return r;
    }
    float Rotation() const { return std::atan2(x.y, x.x); }
    // The y scale takes the sign of the determinant, so a mirrored transform reports it there.
    Vector2 Scale() const {
        float sign = Determinant() < 0.0f ? -1.0f : 1.0f;
        return {x.Length(), sign * y.Length()};
    }
    Rect2 XformRect(const Rect2& r) const {
        Vector2 corners[4] = {Xform(r.position), Xform({r.End().x, r.position.y}),
                              Xform({r.position.x, r.End().y}), Xform(r.End())};
        Rect2 out{corners[0], {}};
        for (const Vector2& c : corners) out = out.Merge({c, {}});
        return out;
    }
};

}  // namespace engine
