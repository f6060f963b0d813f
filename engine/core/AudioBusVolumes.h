#pragma once

#include <array>

#include "engine/core/AudioBus.h"

namespace engine {

// Linear bus volumes (0 silent .. 1 full, all full at first) and the gain they give a player.
// The back ends share it so that every one of them mixes alike.
class AudioBusVolumes {
public:
    // Brings any value into 0 .. 1; NaN counts as silence.
    static float Clamp(float volume);

    float Get(AudioBus bus) const { return volumes_[Index(bus)]; }
    void Set(AudioBus bus, float volume) { volumes_[Index(bus)] = Clamp(volume); }
    // Master x the player's bus x the player's own volume; a player on Master gets Master once.
    float Gain(AudioBus bus, float playerVolume) const;

private:
    static std::size_t Index(AudioBus bus) { return static_cast<std::size_t>(bus); }

    std::array<float, kAudioBusCount> volumes_ = {1.0f, 1.0f, 1.0f};
};

}  // namespace engine
