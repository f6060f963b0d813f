/*
 * Renders small recipes and measures the samples that come back by length, peak and rising zero
 * crossings, which serve as the pitch. Tone builds a steady single-pitch recipe that tests then
 * adjust, while the melody test fills in its notes directly. The expected numbers rest on 22050
 * samples per second, so 0.2 s makes 4410 samples.
 */
#include "tools/soundgen/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace soundgen {
namespace {

// Looks at each sample with the one before it, hence the start at begin + 1. A step from negative
// to zero or above counts once per period, and a range of fewer than two samples gives 0.
int RisingZeroCrossings(const std::vector<std::int16_t>& samples, std::size_t begin,
                        std::size_t end) {
    int count = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0)
            ++count;
    }
    return count;
}

// Works in int because the magnitude of -32768 does not fit in 16 bits. Silence and an empty
// vector both give 0.
int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (std::int16_t s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
}

// Setting sweepTo to the same frequency keeps the pitch level; a test that wants a sweep
// overwrites it afterwards.
SoundRecipe Tone(Waveform wave, double frequency, double duration) {
    SoundRecipe recipe;
    recipe.wave = wave;
    recipe.frequency = frequency;
    recipe.sweepTo = frequency;
    recipe.duration = duration;
    return recipe;
}

TEST(SynthTest, EveryWaveformHasTheRequestedLengthPitchAndPeak) {
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        SoundRecipe recipe = Tone(wave, 440.0, 0.2);
        recipe.volume = 0.5;
        std::vector<std::int16_t> samples = Synth().Render(recipe);
        ASSERT_EQ(samples.size(), 4410u);
        // 440 periods a second for 0.2 s make 88.
        EXPECT_NEAR(RisingZeroCrossings(samples, 0, samples.size()), 88, 2);
        EXPECT_NEAR(Peak(samples), 0.5 * 32767, 1);
        // The envelope starts and ends at silence, so the sound does not click.
        EXPECT_EQ(samples.front(), 0);
        EXPECT_LT(std::abs(static_cast<int>(samples.back())), 400);
    }
}

TEST(SynthTest, SweepRisesFromFrequencyToSweepTo) {
    SoundRecipe recipe = Tone(Waveform::Sine, 200.0, 0.5);
    recipe.sweepTo = 800.0;
    std::vector<std::int16_t> samples = Synth().Render(recipe);
    std::size_t tenth = samples.size() / 10;
    // A tenth of the sound is 0.05 s. An even climb from 200 to 800 Hz covers 200 to 260 in the
    // first tenth, averaging 230 and giving about 11.5 crossings; the last tenth averages 770 and
    // gives about 38.5.
    EXPECT_NEAR(RisingZeroCrossings(samples, 0, tenth), 0.05 * 230, 3);
    EXPECT_NEAR(RisingZeroCrossings(samples, samples.size() - tenth, samples.size()), 0.05 * 770,
                3);
}

TEST(SynthTest, MelodyLastsNotesTimesNoteLengthAndRestsAreSilent) {
    SoundRecipe recipe;
    recipe.noteFrequencies = {440.0, 0.0, 660.0};
    recipe.noteLength = 0.1;
    std::vector<std::int16_t> samples = Synth().Render(recipe);
    ASSERT_EQ(samples.size(), 3 * 2205u);
    // The second note has frequency 0, and its samples 2205 to 4409 must all be exactly zero.
    std::vector<std::int16_t> rest(samples.begin() + 2205, samples.begin() + 2 * 2205);
    EXPECT_EQ(Peak(rest), 0);
    EXPECT_NEAR(RisingZeroCrossings(samples, 0, 2205), 44, 2);
    EXPECT_NEAR(RisingZeroCrossings(samples, 2 * 2205, samples.size()), 66, 2);
}

TEST(SynthTest, NoiseIsRepeatableAndNormalisedToVolume) {
    SoundRecipe recipe = Tone(Waveform::Sine, 1000.0, 0.3);
    recipe.noise = 1.0;
    std::vector<std::int16_t> first = Synth().Render(recipe);
    // A second Synth must give the same samples, so the noise may not depend on the instance or on
    // earlier renders.
    EXPECT_EQ(first, Synth().Render(recipe));
    EXPECT_NEAR(Peak(first), recipe.volume * 32767, 1);
}

}  // namespace
}  // namespace soundgen
