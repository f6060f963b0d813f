/*
 * Times one step of a battle with 300 standing zombies and 2000 shots, after 60 untimed steps, and
 * reports the rate in shots stepped per second.
 */
#include <benchmark/benchmark.h>

#include "bench/game/ProjectileBattle/ProjectileBattle.h"

namespace {

void BM_BattleStepWithProjectiles(benchmark::State& state) {
    ProjectileBattle battle({.zombies = 300, .shots = static_cast<int>(state.range(0))});
    for (int i = 0; i < 60; ++i)
        battle.Step();  // past the first strikes and returns to the pool
    for (auto _ : state)
        battle.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BattleStepWithProjectiles)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
