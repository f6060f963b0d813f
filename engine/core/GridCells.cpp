/*
 * Turns coordinates and rectangles into integer grid cells, and merges shape bounds while
 * reporting whether the result is finite.
 */
#include "engine/core/GridCells.h"

#include <algorithm>
#include <cmath>

namespace engine::grid_cells {

int CellIndex(float coordinate) {
    // Far beyond any playfield, yet still exact in a float and safe to convert.
    constexpr float kLimit = 1 << 24;
    // Floor keeps cells even across zero: -1 falls in cell -1, not 0. Clamping must precede the
    // cast, which is undefined for values outside int.
    return static_cast<int>(std::clamp(std::floor(coordinate / kCellSize), -kLimit, kLimit));
}

CellRange CellsOf(const Rect2& bounds) {
    return {CellIndex(bounds.position.x), CellIndex(bounds.position.y), CellIndex(bounds.End().x),
            CellIndex(bounds.End().y)};
}

bool BoundsOf(std::span<const PlacedShape> shapes, Rect2& bounds) {
    if (shapes.empty())
        return false;
    bounds = shapes.front().Bounds();
    for (const PlacedShape& shape : shapes.subspan(1))
        bounds = bounds.Merge(shape.Bounds());
    // A finite position with an infinite size is rejected too.
    return std::isfinite(bounds.position.x) && std::isfinite(bounds.position.y) &&
           std::isfinite(bounds.size.x) && std::isfinite(bounds.size.y);
}

}  // namespace engine::grid_cells
