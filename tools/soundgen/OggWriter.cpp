/*
 * Streams mono 16-bit samples through libvorbis into an Ogg file. Write makes one writer and runs
 * Encode, which sends the headers first, then feeds samples block by block and drains the encoder
 * after each. Drain moves data from analysis blocks to packets to pages, and WritePage puts
 * finished pages in the file.
 */
#include "tools/soundgen/OggWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {
constexpr float kQuality = 0.3f;
constexpr std::size_t kBlockFrames = 1024;
}  // namespace

void OggWriter::Write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples,
                      int sampleRate) {
    OggWriter writer(file, sampleRate);
    writer.Encode(samples);
}

OggWriter::OggWriter(const std::filesystem::path& file, int sampleRate)
    : file_(file), out_(file, std::ios::binary) {
    if (!out_) {
        throw std::runtime_error(file.string() + ": cannot open the OGG file for writing");
    }
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, 1, sampleRate, kQuality) != 0) {
        // A throwing constructor does not run the destructor, so info_ is cleared by hand.
        vorbis_info_clear(&info_);
        throw std::runtime_error(file.string() + ": the Vorbis encoder refused the settings");
    }
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "ENCODER", "soundgen");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    // The 1 is the stream's serial number; the file holds a single stream.
    ogg_stream_init(&stream_, 1);
}

OggWriter::~OggWriter() {
    // Frees in reverse order of setup; info_ goes last because dsp_ refers to it.
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
}

void OggWriter::Encode(const std::vector<std::int16_t>& samples) {
    WriteHeaders();
    for (std::size_t start = 0; start < samples.size(); start += kBlockFrames) {
        // The last block may be shorter: 2500 samples go in as 1024, 1024 and 452.
        std::size_t frames = std::min(kBlockFrames, samples.size() - start);
        float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(frames));
        for (std::size_t i = 0; i < frames; ++i) {
            // Scales to floats from -1 to just under 1.
            buffer[0][i] = samples[start + i] / 32768.0f;
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(frames));
        Drain();
    }
    vorbis_analysis_wrote(&dsp_, 0);  // end of stream
    Drain();
    // Pageout holds back a page that is not full yet, so the remainder has to be flushed out.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0)
        WritePage(page);
}

void OggWriter::WriteHeaders() {
    ogg_packet identification, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    // Vorbis requires these three packets first and in this order.
    ogg_stream_packetin(&stream_, &identification);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The headers get pages of their own, so audio starts on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0)
        WritePage(page);
}

void OggWriter::Drain() {
    // One batch of samples may complete no block or several, and the same goes for packets and
    // pages, so each stage loops until it is empty.
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
            ogg_stream_packetin(&stream_, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&stream_, &page) != 0)
                WritePage(page);
        }
    }
}

void OggWriter::WritePage(const ogg_page& page) {
    out_.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out_.write(reinterpret_cast<const char*>(page.body), page.body_len);
    if (!out_) {
        throw std::runtime_error(file_.string() + ": cannot write the OGG file");
    }
}

}  // namespace soundgen
