#pragma once

#include <cstdint>
#include <span>

#include "engine/core/PlacedShape.h"
#include "engine/core/Rect2.h"

// The uniform grid both overlap searches of the physics world sort areas into.
namespace engine::grid_cells {

inline constexpr float kCellSize = 128.0f;
// An area covering more cells than this is kept out of the grid and met by every search.
inline constexpr std::int64_t kMaxCellsPerArea = 64;

int CellIndex(float coordinate);
// A cell's two indexes in one number, for hashing.
inline std::uint64_t CellKey(int x, int y) {
    return (std::uint64_t{static_cast<std::uint32_t>(x)} << 32) | static_cast<std::uint32_t>(y);
}

struct CellRange {
    int x0, y0, x1, y1;

    std::int64_t Count() const { return std::int64_t{x1 - x0 + 1} * std::int64_t{y1 - y0 + 1}; }
    bool operator==(const CellRange&) const = default;
};
CellRange CellsOf(const Rect2& bounds);

// The bounds of placed shapes; false when there are none or a transform broke them (NaN,
// infinity): such an area overlaps nothing rather than poisoning the grid.
bool BoundsOf(std::span<const PlacedShape> shapes, Rect2& bounds);

}  // namespace engine::grid_cells
