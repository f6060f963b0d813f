#pragma once

namespace engine {

// The logical canvas every scene draws on; windows scale it, screenshots are this size.
inline constexpr int kCanvasWidth = 1050;
inline constexpr int kCanvasHeight = 600;

}  // namespace engine
