/*
 * Compresses mono 16-bit samples to MP3 in memory, then writes the result in one go. Write gets a
 * configured encoder from MakeEncoder, encodes all samples in a single call, and flushes what the
 * encoder still holds in behind them.
 */
#include "tools/soundgen/Mp3Writer.h"

#include <lame/lame.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {
constexpr int kBitRateKbps = 48;

using LamePtr = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

LamePtr MakeEncoder(const std::filesystem::path& file, int sampleRate) {
    // The deleter closes the encoder on each return and throw.
    LamePtr lame(lame_init(), &lame_close);
    if (!lame) {
        throw std::runtime_error(file.string() + ": cannot start the MP3 encoder");
    }
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_in_samplerate(lame.get(), sampleRate);
    // Naming the output rate keeps lame from picking another one and resampling.
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_brate(lame.get(), kBitRateKbps);
    // A plain constant-rate stream: no Xing header frame that would have to be patched later.
    lame_set_bWriteVbrTag(lame.get(), 0);
    // Has to follow all the settings above and precede any encoding.
    if (lame_init_params(lame.get()) < 0) {
        throw std::runtime_error(file.string() + ": the MP3 encoder refused the settings");
    }
    return lame;
}
}  // namespace

void Mp3Writer::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate) {
    LamePtr lame = MakeEncoder(file, sampleRate);
    // lame's bound for one encode call is 1.25 x samples + 7200 bytes; the flush needs 7200 more.
    std::vector<unsigned char> encoded(samples.size() * 5 / 4 + 2 * 7200);
    int size =
        lame_encode_buffer(lame.get(), samples.data(), nullptr, static_cast<int>(samples.size()),
                           encoded.data(), static_cast<int>(encoded.size()));
    if (size < 0) {
        throw std::runtime_error(file.string() + ": MP3 encoding failed (lame error " +
                                 std::to_string(size) + ")");
    }
    int tail = lame_encode_flush(lame.get(), encoded.data() + size,
                                 static_cast<int>(encoded.size()) - size);
    if (tail < 0) {
        throw std::runtime_error(file.string() + ": MP3 encoding failed at the end");
    }
    // Opened only now, so an encoding failure leaves an existing file as it was.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(encoded.data()), size + tail);
    if (!out) {
        throw std::runtime_error(file.string() + ": cannot write the MP3 file");
    }
}

}  // namespace soundgen
