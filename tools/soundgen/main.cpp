// soundgen MANIFEST OUTPUT_DIR: writes every sound the manifest lists under OUTPUT_DIR.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/soundgen/Mp3Writer.h"
#include "tools/soundgen/OggWriter.h"
#include "tools/soundgen/SoundManifest.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavWriter.h"

namespace {
// The extension picks the encoder by exact match; whatever is neither ".wav" nor ".mp3" goes to
// the Ogg writer.
void WriteSound(const std::filesystem::path& file, const std::vector<std::int16_t>& samples) {
    // Opening an output stream does not create missing folders, so they are made first; folders
    // that already exist are no error.
    std::filesystem::create_directories(file.parent_path());
    std::string extension = file.extension().string();
    if (extension == ".wav") {
        soundgen::WavWriter::Write(file, samples, soundgen::Synth::kSampleRate);
    } else if (extension == ".mp3") {
        soundgen::Mp3Writer::Write(file, samples, soundgen::Synth::kSampleRate);
    } else {
        soundgen::OggWriter::Write(file, samples, soundgen::Synth::kSampleRate);
    }
}
}  // namespace

// Exit codes: 0 for success, 1 for a failure while loading or writing, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: soundgen MANIFEST OUTPUT_DIR\n";
        return 2;
    }
    try {
        // Loading finishes before the first sound is written, so a manifest error leaves no
        // output.
        soundgen::SoundManifest manifest = soundgen::SoundManifest::Load(argv[1]);
        soundgen::Synth synth;
        // One sound is rendered and written at a time; an exception ends the run and keeps the
        // files already written.
        for (const soundgen::SoundFile& sound : manifest.Files()) {
            WriteSound(std::filesystem::path(argv[2]) / sound.path, synth.Render(sound.recipe));
        }
        std::cout << "soundgen: wrote " << manifest.Files().size() << " sounds to " << argv[2]
                  << "\n";
    } catch (const std::exception& error) {
        std::cerr << "soundgen: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
