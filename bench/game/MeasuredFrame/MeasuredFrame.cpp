/*
 * Runs the single step and draw that the battle benchmarks measure, and sets how long those
 * benchmarks run.
 */
#include "bench/game/MeasuredFrame/MeasuredFrame.h"

#include <cstdlib>

#include "engine/core/SceneTree.h"
#include "engine/sdl/Screenshot.h"

namespace measured_frame {

void Step(engine::SceneTree& tree) {
    tree.Step(kFrame);
}

void Draw(engine::Screenshot& screenshot, engine::SceneTree& tree) {
    screenshot.Render(tree);
}

void SetRunLength(benchmark::internal::Benchmark* bench, double seconds) {
    const char* frames = std::getenv(kFramesVariable);
    // Text without a leading number reads as 0, so it falls back to `seconds`, as do negative
    // values.
    const long count = frames ? std::strtol(frames, nullptr, 10) : 0;
    if (count > 0)
        bench->Iterations(count);
    else
        bench->MinTime(seconds);
}

}  // namespace measured_frame
