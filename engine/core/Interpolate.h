#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

// Blends two values of a tweened or keyed type; weight 0 gives `from`, 1 gives about `to`.
inline float Interpolate(float from, float to, float weight) { return from + (to - from) * weight; }
inline Vector2 Interpolate(Vector2 from, Vector2 to, float weight) {
    return from.Lerp(to, weight);
}
inline Color Interpolate(const Color& from, const Color& to, float weight) {
    return from.Lerp(to, weight);
}

}  // namespace engine
