/*
 * Converts between buses and their names through one table indexed by the enum's value, so the
 * table must keep the enum's order: Music is 1 and names[1] is "Music".
 */
#include "engine/core/AudioBus.h"

#include <array>

namespace engine {

namespace {

const std::array<std::string, kAudioBusCount>& BusNames() {
    static const std::array<std::string, kAudioBusCount> names = {"Master", "Music", "Sfx"};
    return names;
}

}  // namespace

const std::string& AudioBusName(AudioBus bus) {
    return BusNames()[static_cast<std::size_t>(bus)];
}

std::optional<AudioBus> AudioBusFromName(std::string_view name) {
    const auto& names = BusNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name)
            return static_cast<AudioBus>(i);
    }
    return std::nullopt;
}

}  // namespace engine
