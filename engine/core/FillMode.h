#pragma once

#include "engine/core/Rect2.h"

namespace engine {

// The side a progress bar fills from.
enum class FillMode { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

// The part of `rect` that a bar filled to `ratio` (0..1) covers.
constexpr Rect2 FillRect(const Rect2& rect, float ratio, FillMode mode) {
    const float r = ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
    const Vector2 p = rect.position;
    const Vector2 s = rect.size;
    switch (mode) {
        case FillMode::RightToLeft:
            return {p.x + s.x * (1.0f - r), p.y, s.x * r, s.y};
        case FillMode::TopToBottom:
            return {p.x, p.y, s.x, s.y * r};
        case FillMode::BottomToTop:
            return {p.x, p.y + s.y * (1.0f - r), s.x, s.y * r};
        case FillMode::LeftToRight:
            break;
    }
    return {p.x, p.y, s.x * r, s.y};
}

}  // namespace engine
