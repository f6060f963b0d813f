/*
 * Bounds volumes and multiplies them into a gain.
 */
#include "engine/core/AudioBusVolumes.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioBusVolumes::Clamp(float volume) {
    // std::clamp would return NaN unchanged, because comparisons with NaN are false, so it is
    // caught first.
    if (std::isnan(volume))
        return 0.0f;
    return std::clamp(volume, 0.0f, 1.0f);
}

float AudioBusVolumes::Gain(AudioBus bus, float playerVolume) const {
    const float master = Get(AudioBus::Master);
    const float own = bus == AudioBus::Master ? 1.0f : Get(bus);
    return master * own * Clamp(playerVolume);
}

}  // namespace engine
