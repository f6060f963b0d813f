#include <benchmark/benchmark.h>

#include "bench/game/ProjectileBattle/ProjectileBattle.h"

namespace {

constexpr int kWarmUpSteps = 60;
constexpr int kLawnShooters = 45;
constexpr float kWalkSpeed = 20.0f;

void RunSteps(benchmark::State& state, ProjectileBattle& battle) {
    for (int i = 0; i < kWarmUpSteps; ++i)
        battle.Step();  // past the first strikes and returns to the pool
    for (auto _ : state)
        battle.Step();
}

// The step time as the zombies double, with the shots in flight fixed: it should grow about
// as the zombies do, never as their square.
void BM_StepGrowthWithZombies(benchmark::State& state) {
    ProjectileBattle battle({.zombies = static_cast<int>(state.range(0)), .shots = 1000});
    RunSteps(state, battle);
    state.counters["zombies"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StepGrowthWithZombies)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond);

// A full lawn of shooters, each asking for a target every frame, against walking zombies,
// with (walkers, shots in flight) as given.
void BM_LawnOfShootersStep(benchmark::State& state) {
    ProjectileBattle battle({.zombies = static_cast<int>(state.range(0)),
                             .shots = static_cast<int>(state.range(1)),
                             .shooters = kLawnShooters,
                             .zombieSpeed = kWalkSpeed});
    RunSteps(state, battle);
}
BENCHMARK(BM_LawnOfShootersStep)
    ->Args({100, 200})
    ->Args({500, 2000})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
