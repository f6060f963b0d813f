#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace engine {

// The game's one random generator. Seeded runs repeat exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // Uniform whole number in [from, to], both bounds included; the bounds may come in
    // either order.
    int RandiRange(int from, int to) {
        if (from > to) std::swap(from, to);
        return std::uniform_int_distribution<int>(from, to)(engine_);
    }
    // Uniform float in [from, to).
    double RandfRange(double from, double to) {
        if (from == to) return from;
        if (from > to) std::swap(from, to);
        return std::uniform_real_distribution<double>(from, to)(engine_);
    }
    double Randf() { return RandfRange(0.0, 1.0); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
