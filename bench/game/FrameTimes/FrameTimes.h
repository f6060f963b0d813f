#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// Per-frame times of one benchmark run, kept without allocating inside the measured loop.
class FrameTimes {
public:
    static constexpr double kFrameBudgetMs = 1000.0 / 60.0;

    explicit FrameTimes(std::size_t capacity) { times_.reserve(capacity); }

    template <class Work>
    void Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        if (times_.size() < times_.capacity())
            times_.push_back(took.count());
    }

    // Median per frame and its share of the 60 Hz frame, as counters that print.
    void Report(benchmark::State& state, const std::string& prefix) {
        if (times_.empty())
            return;
        auto middle = times_.begin() + static_cast<std::ptrdiff_t>(times_.size() / 2);
        std::nth_element(times_.begin(), middle, times_.end());
        state.counters[prefix + "median_ms"] = *middle;
        state.counters[prefix + "frame_%"] = 100.0 * *middle / kFrameBudgetMs;
    }

private:
    std::vector<double> times_;
};
