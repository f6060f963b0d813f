#pragma once

namespace engine {

// Four whole numbers: a block of grid cells (first column x, first row y, last column z, last
// row w).
struct Vector4i {
    int x = 0;
    int y = 0;
    int z = 0;
    int w = 0;

    constexpr bool operator==(const Vector4i&) const = default;
};

}  // namespace engine
