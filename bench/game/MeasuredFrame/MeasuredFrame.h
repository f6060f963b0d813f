#pragma once

#include <benchmark/benchmark.h>

namespace engine {
class SceneTree;
class Screenshot;
}  // namespace engine

// The measured work of the battle benchmarks, behind calls that are never inlined, so that
// scripts/bench-counts.sh can count instructions and cache misses inside them alone
// (callgrind's --toggle-collect) and leave out building the battle and keeping its load.
namespace measured_frame {

constexpr double kFrame = 1.0 / 60.0;
// Set to a whole number, the battle benchmarks run exactly that many frames, once, instead of
// for a few seconds: the counts of a run are then per frame after a division.
constexpr const char* kFramesVariable = "LD_BENCH_FRAMES";

[[gnu::noinline]] void Step(engine::SceneTree& tree);
[[gnu::noinline]] void Draw(engine::Screenshot& screenshot, engine::SceneTree& tree);

// Runs a battle benchmark for kFramesVariable frames when it is set, else for `seconds`.
void SetRunLength(benchmark::internal::Benchmark* bench, double seconds);

}  // namespace measured_frame
