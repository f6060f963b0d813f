/*
 * Turns a recipe into 16-bit samples in two stages: tones and rests are appended to one float
 * buffer, then ToPcm scales the whole buffer once. A single tone and each melody note share
 * AppendTone, so a note is simply a tone whose pitch does not move. Scaling comes last, so the
 * notes of a melody keep their loudness relative to each other.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace soundgen {

namespace {
std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * Synth::kSampleRate));
}

// The lower of two ramps. With a 0.05 s release on a 0.2 s tone, t = 0.175 gives 0.5. When attack
// and release overlap, the ramps cross before reaching 1.
double Envelope(double t, double duration, double attack, double release) {
    double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    double fall = release > 0.0 ? std::min(1.0, (duration - t) / release) : 1.0;
    return std::max(0.0, std::min(rise, fall));
}
}  // namespace

std::vector<std::int16_t> Synth::Render(const SoundRecipe& recipe) const {
    std::vector<float> samples;
    if (recipe.noteFrequencies.empty()) {
        AppendTone(recipe, recipe.frequency, recipe.sweepTo, recipe.duration, samples);
    } else {
        samples = RenderMelody(recipe);
    }
    return ToPcm(samples, recipe.volume);
}

std::vector<float> Synth::RenderMelody(const SoundRecipe& recipe) const {
    std::vector<float> samples;
    samples.reserve(SampleCount(recipe.noteLength) * recipe.noteFrequencies.size());
    for (double note : recipe.noteFrequencies) {
        if (note > 0.0) {
            AppendTone(recipe, note, note, recipe.noteLength, samples);
        } else {
            // A rest takes as many samples as a note, which keeps the beat.
            samples.resize(samples.size() + SampleCount(recipe.noteLength), 0.0f);
        }
    }
    return samples;
}

void Synth::AppendTone(const SoundRecipe& recipe, double from, double to, double duration,
                       std::vector<float>& out) const {
    // A fixed seed keeps the generated files identical from build to build.
    std::minstd_rand random(1);
    std::uniform_real_distribution<double> white(-1.0, 1.0);
    std::size_t count = SampleCount(duration);
    double phase = 0.0;
    double filtered = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double frequency = from + (to - from) * (t / duration);
        // Adding up the phase makes the pitch follow the sweep; t times the current frequency
        // would sweep twice as far. fmod holds it in the 0..1 range Oscillator expects.
        phase = std::fmod(phase + frequency / kSampleRate, 1.0);
        double tone = Oscillator(recipe.wave, phase);
        // One-pole low-pass: at 440 Hz each sample moves about 0.118 of the way to the new noise
        // value.
        double smoothing = 1.0 - std::exp(-2.0 * std::numbers::pi * frequency / kSampleRate);
        filtered += smoothing * (white(random) - filtered);
        double mixed = (1.0 - recipe.noise) * tone + recipe.noise * filtered;
        out.push_back(
            static_cast<float>(mixed * Envelope(t, duration, recipe.attack, recipe.release)));
    }
}

double Synth::Oscillator(Waveform wave, double phase) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2.0 * std::numbers::pi * phase);
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            return 4.0 * std::abs(phase - 0.5) - 1.0;
        case Waveform::Saw:
            return 2.0 * phase - 1.0;
    }
    return 0.0;
}

// Scales the loudest sample to volume, so filtered noise and pure tones come out equally loud.
std::vector<std::int16_t> Synth::ToPcm(const std::vector<float>& samples, double volume) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::abs(s));
    // A silent buffer gets gain 0 instead of a division by zero. A peak of 0.5 at volume 0.7 gives
    // 1.4.
    double gain = peak > 0.0f ? volume / peak : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        double scaled = std::clamp(s * gain, -1.0, 1.0);
        pcm.push_back(static_cast<std::int16_t>(std::lround(scaled * 32767.0)));
    }
    return pcm;
}

}  // namespace soundgen
