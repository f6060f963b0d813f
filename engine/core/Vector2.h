/*
 * Does 2D float arithmetic for positions, directions and scales. Operators work on each component
 * and return new values, except the compound ones, which change the vector in place. Angles are in
 * radians and run from the x axis toward positive y, so Angle, FromAngle and Rotated agree with
 * each other.
 */
#pragma once

#include <cmath>

namespace engine {

// A 2D point or direction in canvas pixels; y grows downward.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // Division by zero is not caught here; Normalized checks the length itself.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise product: a shot velocity times a node scale.
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of both floats; IsEqualApprox is the one for computed results.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    constexpr float LengthSquared() const { return x * x + y * y; }
    float DistanceTo(Vector2 o) const { return (o - *this).Length(); }
    constexpr float Dot(Vector2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies toward positive y from this vector: (1, 0) cross (0, 1) is 1.
    constexpr float Cross(Vector2 o) const { return x * o.y - y * o.x; }
    float Angle() const { return std::atan2(y, x); }
    Vector2 Normalized() const {
        float len = Length();
        // A zero vector has no direction and stays zero instead of dividing by zero.
        return len > 0.0f ? Vector2{x / len, y / len} : Vector2{};
    }
    Vector2 Rotated(float radians) const {
        float c = std::cos(radians), s = std::sin(radians);
        // Turns x toward y: (1, 0) by a quarter turn gives about (0, 1), clockwise on screen.
        return {x * c - y * s, x * s + y * c};
    }
    constexpr Vector2 Lerp(Vector2 to, float weight) const {
        // The weight is not clamped: from 0 to 10, a weight of 1.5 gives 15.
        return {x + (to.x - x) * weight, y + (to.y - y) * weight};
    }
    bool IsEqualApprox(Vector2 o, float epsilon = 1e-4f) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }
    static Vector2 FromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
