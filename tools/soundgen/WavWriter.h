#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// Writes 16-bit PCM mono RIFF/WAVE files.
class WavWriter {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    static void Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate);
};

}  // namespace soundgen
