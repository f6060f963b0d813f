/*
 * Writes the header and then the samples in one forward pass, with the sizes worked out from the
 * sample count beforehand so that nothing has to be patched later. A failed open or write leaves
 * the stream in a failed state that ignores further output, so a single check after the last
 * sample covers the steps before it.
 */
#include "tools/soundgen/WavWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {
// WAV fields are little-endian whatever the host is.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 22050 (0x5622) in four bytes goes out as 22 56 00 00.
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}
}  // namespace

void WavWriter::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate) {
    constexpr std::uint32_t kChannels = 1;
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);

    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    PutLittleEndian(out, 36 + dataSize, 4);
    out.write("WAVEfmt ", 8);
    PutLittleEndian(out, 16, 4);  // size of the format chunk
    PutLittleEndian(out, 1, 2);   // integer PCM
    PutLittleEndian(out, kChannels, 2);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<std::uint32_t>(sampleRate) * kChannels * kBytesPerSample, 4);
    PutLittleEndian(out, kChannels * kBytesPerSample, 2);
    PutLittleEndian(out, 8 * kBytesPerSample, 2);
    out.write("data", 4);
    PutLittleEndian(out, dataSize, 4);
    for (std::int16_t sample : samples) {
        PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    if (!out) {
        throw std::runtime_error(file.string() + ": cannot write the WAV file");
    }
}

}  // namespace soundgen
