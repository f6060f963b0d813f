#pragma once

#include <memory>
#include <utility>

#include "engine/core/AudioBackend.h"

namespace engine {

// A handle to one playing sound, cheap to copy. A null handle (a sound that could not start)
// accepts every call and does nothing.
//
// Letting a handle go out of scope does not stop its sound: one-shots play to their end,
// loops go on until Stop(), Destroy() or Audio::StopAll(). A handle that outlives the audio
// back end turns inert.
class AudioPlayer {
public:
    AudioPlayer() = default;
    AudioPlayer(std::weak_ptr<AudioBackend> backend, AudioPlayerId id)
        : backend_(std::move(backend)), id_(id) {}

    bool IsNull() const { return id_ == kNoAudioPlayer; }
    explicit operator bool() const { return !IsNull(); }
    AudioPlayerId GetId() const { return id_; }

    void Stop();
    // Stops the sound and turns this handle into a null one.
    void Destroy();
    bool IsPlaying() const;
    // Linear 0 .. 1, on top of the bus and Master volumes.
    void SetVolume(float volume);

private:
    std::weak_ptr<AudioBackend> backend_;
    AudioPlayerId id_ = kNoAudioPlayer;
};

}  // namespace engine
