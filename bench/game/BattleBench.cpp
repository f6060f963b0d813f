#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstddef>

#include "bench/game/BattleCast/BattleCast.h"
#include "bench/game/FrameTimes/FrameTimes.h"
#include "bench/game/MeasuredFrame/MeasuredFrame.h"
#include "bench/game/WholeBattle/WholeBattle.h"
#include "engine/sdl/Screenshot.h"

namespace {

constexpr int kShooters = 45;
constexpr std::size_t kMaxTimedFrames = 1 << 16;
// Long enough for a median over several frames even where one frame takes most of a second.
constexpr double kMinSeconds = 3.0;

engine::Vector2i Lawn(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

void StepAndReport(benchmark::State& state, WholeBattle& battle) {
    if (!battle.Error().empty()) {
        state.SkipWithError(battle.Error().c_str());
        return;
    }
    FrameTimes times(kMaxTimedFrames);
    for (auto _ : state)
        battle.StepTimed(times);
    // A character that could not be replaced leaves a smaller battle than was measured.
    if (!battle.Error().empty())
        state.SkipWithError(battle.Error().c_str());
    times.Report(state, "step_");
    battle.ReportLoad(state);
}

// Arguments: lawn columns, lawn rows, walkers, projectiles in flight.
void BM_BattleStep(benchmark::State& state) {
    WholeBattle battle(BattleCast::Shooters(),
                       {.grid = Lawn(state),
                        .plants = kShooters,
                        .walkers = static_cast<int>(state.range(2)),
                        .shots = static_cast<int>(state.range(3))});
    StepAndReport(state, battle);
}
BENCHMARK(BM_BattleStep)
    ->ArgNames({"cols", "rows", "walkers", "shots"})
    ->Args({9, 5, 100, 0})
    ->Args({9, 5, 500, 2000})
    ->Args({20, 20, 500, 2000})
    ->Apply([](auto* bench) { measured_frame::SetRunLength(bench, kMinSeconds); })
    ->Unit(benchmark::kMillisecond);

// Battle (a) stepped and drawn with the software renderer, as a headless frame of the game.
void BM_BattleDraw(benchmark::State& state) {
    WholeBattle battle(BattleCast::Shooters(),
                       {.grid = {9, 5}, .plants = kShooters, .walkers = 100});
    engine::Screenshot shot;
    FrameTimes steps(kMaxTimedFrames);
    FrameTimes draws(kMaxTimedFrames);
    for (auto _ : state) {
        battle.StepTimed(steps);
        draws.Time([&] { measured_frame::Draw(shot, battle.Tree()); });
        benchmark::ClobberMemory();
    }
    steps.Report(state, "step_");
    draws.Report(state, "draw_");
    battle.ReportLoad(state);
}
BENCHMARK(BM_BattleDraw)
    ->Apply([](auto* bench) { measured_frame::SetRunLength(bench, kMinSeconds); })
    ->Unit(benchmark::kMillisecond);

// Every plant kind a seed packet plants, filling the lawn's left columns lane by lane, against
// every zombie kind of the spawn list, with their own shots, effects and summons. Arguments:
// lawn columns, lawn rows, plants, walkers.
void BM_BattleMixed(benchmark::State& state) {
    WholeBattle battle(BattleCast::EveryKind(LD_DATA_DIR),
                       {.grid = Lawn(state),
                        .plants = static_cast<int>(state.range(2)),
                        .walkers = static_cast<int>(state.range(3))});
    StepAndReport(state, battle);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_BattleMixed)
    ->ArgNames({"cols", "rows", "plants", "walkers"})
    ->Args({9, 5, 25, 175})
    ->Args({9, 5, 25, 375})
    ->Args({20, 20, 100, 700})
    ->Apply([](auto* bench) { measured_frame::SetRunLength(bench, kMinSeconds); })
    ->Unit(benchmark::kMillisecond);

}  // namespace
