#pragma once

namespace engine {

// Frame deltas such as 1/60 s do not add up exactly in binary, so 90 frames fall a hair short
// of 1.5 s. Waits and clips that end within this much of a frame's time end on that frame.
inline constexpr double kTimeTolerance = 1e-9;

}  // namespace engine
