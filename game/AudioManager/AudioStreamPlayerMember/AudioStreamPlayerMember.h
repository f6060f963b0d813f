#pragma once

#include "engine/core/AudioPlayer.h"

// One sound that AudioManager started; a cheap handle that callers and the registry copy.
// A null member (a sound that could not start, or one asked of the registry in vain) takes
// every call and does nothing. Once its sound has ended, IsPlaying() is false.
class AudioStreamPlayerMember {
public:
    AudioStreamPlayerMember() = default;
    explicit AudioStreamPlayerMember(engine::AudioPlayer player) : player_(player) {}

    void stop() { player_.Stop(); }
    // Stops the sound and turns this handle null.
    void Destroy() { player_.Destroy(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    bool IsNull() const { return player_.IsNull(); }

    // The same started sound, whichever copy of the handle.
    bool operator==(const AudioStreamPlayerMember& other) const {
        return player_.GetId() == other.player_.GetId();
    }

private:
    engine::AudioPlayer player_;
};
