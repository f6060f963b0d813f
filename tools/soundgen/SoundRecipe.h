#pragma once

#include <vector>

namespace soundgen {

enum class Waveform { Sine, Square, Triangle, Saw };

// How one sound is synthesised: either a single tone (frequency, optionally swept to sweepTo,
// over duration) or a melody (noteFrequencies, each noteLength long; 0 is a rest).
struct SoundRecipe {
    Waveform wave = Waveform::Sine;
    double frequency = 440.0;
    double sweepTo = 440.0;
    double duration = 0.2;
    std::vector<double> noteFrequencies;
    double noteLength = 0.0;
    // 0 = pure tone, 1 = pure noise; the noise is low-passed at the current frequency.
    double noise = 0.0;
    double attack = 0.005;
    double release = 0.05;
    // Peak amplitude of the finished sound, 0..1.
    double volume = 0.7;
};

}  // namespace soundgen
