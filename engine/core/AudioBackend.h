#pragma once

#include <cstdint>
#include <string>

#include "engine/core/AudioBus.h"

namespace engine {

// Names one started sound. Ids are never reused, so a stale id is simply not playing.
using AudioPlayerId = std::uint64_t;
inline constexpr AudioPlayerId kNoAudioPlayer = 0;

// What actually makes (or records) the sound. Paths here are file-system paths; the Audio
// front resolves data paths and sound sets before it calls in. Unknown or finished ids are
// accepted everywhere and do nothing.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Decodes and caches the file ahead of its first play; false and the reason in error
    // when it cannot be read.
    virtual bool Load(const std::string& filePath, std::string& error) = 0;
    // Starts the file on the bus at full player volume, once or looping until stopped;
    // kNoAudioPlayer and the reason in error when it cannot.
    virtual AudioPlayerId Play(const std::string& filePath, AudioBus bus, bool loop,
                               std::string& error) = 0;
    virtual void Stop(AudioPlayerId id) = 0;
    virtual bool IsPlaying(AudioPlayerId id) const = 0;
    // The player's own linear volume, 0 .. 1, on top of its bus and Master.
    virtual void SetVolume(AudioPlayerId id, float volume) = 0;
    virtual void SetBusVolume(AudioBus bus, float volume) = 0;
    virtual void StopAll() = 0;
    // Once a frame with the real (unscaled) frame time: forgets players that have finished.
    virtual void Update(double delta) = 0;
};

}  // namespace engine
