#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace soundgen {

// Encodes mono PCM as constant-bit-rate MPEG layer III with libmp3lame.
class Mp3Writer {
public:
    // Throws std::runtime_error naming the file when encoding or writing fails.
    static void Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate);
};

}  // namespace soundgen
