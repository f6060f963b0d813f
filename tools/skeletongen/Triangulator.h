#pragma once

#include <span>
#include <vector>

#include "engine/core/Vector2.h"

// Cuts a simple polygon (either winding, convex or not) into triangles by clipping ears.
class Triangulator {
public:
    // Corner indices into `outline`, three per triangle; empty when the polygon has no area.
    static std::vector<int> Triangles(std::span<const engine::Vector2> outline);
    // Twice the signed area: positive when the corners turn clockwise on a y-down canvas.
    static float Area(std::span<const engine::Vector2> outline);

private:
    static bool IsEar(std::span<const engine::Vector2> outline, const std::vector<int>& left,
                      std::size_t at, float turn);
};
