#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AudioBackend.h"
#include "engine/core/AudioBusVolumes.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer: 44.1 kHz stereo, a fixed set of mixing channels, one player per
// channel. Files (WAV, OGG, MP3) are decoded whole on first use and cached by path, long
// music included. A channel's volume is Master x bus x player volume.
// SDL_mixer is one per process, and so is this back end: a second Open fails while one lives.
class SdlAudioBackend final : public AudioBackend {
public:
    static constexpr int kFrequency = 44100;
    static constexpr int kOutputChannels = 2;
    static constexpr int kMixChannels = 64;
    // How long a headless stand-in's one-shots count as playing.
    static constexpr double kFallbackNominalLength = 1.0;

    // Opens the default audio device; null and the reason in error when it cannot.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Opens the device or, when there is none, reports one line and hands back a silent
    // recording back end so the game runs on.
    static std::shared_ptr<AudioBackend> OpenOrSilent(
        const std::function<void(const std::string&)>& report);

    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool Load(const std::string& filePath, std::string& error) override;
    AudioPlayerId Play(const std::string& filePath, AudioBus bus, bool loop,
                       std::string& error) override;
    void Stop(AudioPlayerId id) override;
    bool IsPlaying(AudioPlayerId id) const override;
    void SetVolume(AudioPlayerId id, float volume) override;
    void SetBusVolume(AudioBus bus, float volume) override;
    void StopAll() override;
    void Update(double delta) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct CachedChunk {
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
        std::string error;  // why it could not be decoded, so it is not tried again
    };
    struct Channel {
        AudioPlayerId owner = kNoAudioPlayer;
        AudioBus bus = AudioBus::Master;
        float volume = 1.0f;
    };

    explicit SdlAudioBackend(int channelCount);

    Mix_Chunk* FindChunk(const std::string& filePath, std::string& error);
    int FindChannel(AudioPlayerId id) const;
    int FindFreeChannel() const;
    void ApplyVolume(int channel) const;

    static bool open_;

    AudioBusVolumes buses_;
    std::unordered_map<std::string, CachedChunk> chunks_;
    std::vector<Channel> channels_;
    AudioPlayerId nextId_ = 1;
};

}  // namespace engine
