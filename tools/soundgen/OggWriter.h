#pragma once

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace soundgen {

// Encodes mono PCM as Ogg Vorbis (variable bit rate) with libvorbisenc.
class OggWriter {
public:
    // Throws std::runtime_error naming the file when encoding or writing fails.
    static void Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate);

    ~OggWriter();
    OggWriter(const OggWriter&) = delete;
    OggWriter& operator=(const OggWriter&) = delete;

private:
    // One writer is one encoding: the constructor sets up the libvorbis and libogg state
    // and the destructor frees it on every way out.
    OggWriter(const std::filesystem::path& file, int sampleRate);

    void Encode(const std::vector<std::int16_t>& samples);
    void WriteHeaders();
    void Drain();
    void WritePage(const ogg_page& page);

    std::filesystem::path file_;
    std::ofstream out_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
};

}  // namespace soundgen
