/*
 * Tests three sound file writers through the files they leave on disk. The same sine goes through
 * each row of the format table and comes back through SDL_mixer, a WAV file is picked apart byte
 * by byte, and a path inside an absent folder has to raise an error. SDL_mixer converts what it
 * loads to the format the mixer was opened with, so the fixture opens it with the rate, sample
 * type and single channel of the test data; otherwise the sample counts could not be compared.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "tools/soundgen/Mp3Writer.h"
#include "tools/soundgen/OggWriter.h"
#include "tools/soundgen/WavWriter.h"

namespace soundgen {
namespace {

constexpr int kRate = 22050;

using WriteFunction =
    std::function<void(const std::filesystem::path&, const std::vector<std::int16_t>&, int)>;

struct Format {
    std::string extension;
    WriteFunction write;
    // MP3 frames round the length up and the encoder adds its own delay.
    std::size_t extraSamplesAllowed;
};

// With 0 extra samples the two length checks meet, so WAV and OGG must return exactly 4410
// samples, while MP3 may return 4410 to 6810.
const std::vector<Format> kFormats = {
    {".wav", &WavWriter::Write, 0},
    {".ogg", &OggWriter::Write, 0},
    {".mp3", &Mp3Writer::Write, 2400},
};

// The peak of 20000 stays inside the 16-bit range and far above the 1000 margin used when periods
// are counted.
std::vector<std::int16_t> Sine(double frequency, std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(20000.0 * std::sin(2.0 * std::numbers::pi * frequency * i / kRate)));
    }
    return samples;
}

// Binary mode keeps the bytes untranslated. A file that cannot be opened gives an empty vector,
// which the caller's size check then reports.
std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundWritersTest : public testing::Test {
protected:
    // Decoding needs an open mixer but never a sound card.
    void SetUp() override {
        // Must come before SDL_Init, which picks the audio driver; the 1 replaces a value already
        // set in the environment.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::filesystem::path Dir() const {
        auto dir = std::filesystem::path(testing::TempDir()) / "soundgen-writers";
        std::filesystem::create_directories(dir);
        return dir;
    }
};

TEST_F(SoundWritersTest, EveryFormatDecodesToTheSameLengthAndPitch) {
    std::vector<std::int16_t> samples = Sine(440.0, 4410);
    for (const Format& format : kFormats) {
        std::filesystem::path file = Dir() / ("tone" + format.extension);
        format.write(file, samples, kRate);
        Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
        // An assertion rather than an expectation, because the lines below read through the
        // pointer.
        ASSERT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        std::size_t count = chunk->alen / sizeof(std::int16_t);
        const auto* decoded = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        // Periods counted with a margin, so codec noise in the quiet lead-in counts for nothing.
        int crossings = 0;
        // A period counts once the signal has been below -1000 and then rises above 1000. At 440
        // Hz, 4410 samples last 0.2 s, so 88 periods are expected.
        bool low = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (decoded[i] < -1000)
                low = true;
            if (low && decoded[i] > 1000) {
                ++crossings;
                low = false;
            }
        }
        // The count and crossings are already taken, so the chunk can go before the checks;
        // decoded points into it and must not be read after this.
        Mix_FreeChunk(chunk);
        EXPECT_GE(count, samples.size()) << file;
        EXPECT_LE(count, samples.size() + format.extraSamplesAllowed) << file;
        EXPECT_NEAR(crossings, 88, 3) << file;
    }
}

TEST_F(SoundWritersTest, WavHeaderDescribes16BitMonoPcm) {
    std::filesystem::path file = Dir() / "header.wav";
    WavWriter::Write(file, {1, -2, 32767, -32768}, kRate);
    std::vector<char> bytes = ReadAll(file);
    // 44 header bytes and four samples of two bytes. Stopping here on a wrong size keeps the fixed
    // offsets below inside the vector.
    ASSERT_EQ(bytes.size(), 44u + 8u);
    // Reads a little-endian number by starting at its last byte: FE FF becomes 0xFFFE. The
    // unsigned cast stops a byte of 0x80 or more from spreading its sign over the higher bits.
    auto field = [&](std::size_t at, int size) {
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    };
    EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 52 - 8 = 44.
    EXPECT_EQ(field(4, 4), 44u);
    EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
    EXPECT_EQ(field(20, 2), 1u);  // PCM
    EXPECT_EQ(field(22, 2), 1u);  // mono
    EXPECT_EQ(field(24, 4), 22050u);
    // Bytes per second: 22050 samples of 2 bytes.
    EXPECT_EQ(field(28, 4), 44100u);
    EXPECT_EQ(field(32, 2), 2u);
    EXPECT_EQ(field(34, 2), 16u);
    EXPECT_EQ(std::string(bytes.data() + 36, 4), "data");
    EXPECT_EQ(field(40, 4), 8u);
    EXPECT_EQ(field(44, 2), 1u);
    // The two's complement form of -2.
    EXPECT_EQ(field(46, 2), 0xFFFEu);
    EXPECT_EQ(field(48, 2), 0x7FFFu);
    EXPECT_EQ(field(50, 2), 0x8000u);
}

TEST_F(SoundWritersTest, UnwritableFileIsReportedByName) {
    for (const Format& format : kFormats) {
        std::filesystem::path file = Dir() / "missing-folder" / ("x" + format.extension);
        EXPECT_THAT([&] { format.write(file, Sine(440.0, 100), kRate); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    }
}

}  // namespace
}  // namespace soundgen
