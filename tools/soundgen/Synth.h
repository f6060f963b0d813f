#pragma once

#include <cstdint>
#include <vector>

#include "tools/soundgen/SoundRecipe.h"

namespace soundgen {

// Renders a recipe to 16-bit mono PCM. The same recipe always gives the same samples.
class Synth {
public:
    static constexpr int kSampleRate = 22050;

    std::vector<std::int16_t> Render(const SoundRecipe& recipe) const;

private:
    std::vector<float> RenderMelody(const SoundRecipe& recipe) const;
    void AppendTone(const SoundRecipe& recipe, double from, double to, double duration,
                    std::vector<float>& out) const;
    static double Oscillator(Waveform wave, double phase);
    static std::vector<std::int16_t> ToPcm(const std::vector<float>& samples, double volume);
};

}  // namespace soundgen
