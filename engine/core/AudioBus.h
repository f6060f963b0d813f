#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The mixer's buses. Every player sits on one; Master scales them all.
enum class AudioBus { Master, Music, Sfx };

inline constexpr std::size_t kAudioBusCount = 3;

// "Master", "Music" or "Sfx"; a stable string so callers can pass it on without copying.
const std::string& AudioBusName(AudioBus bus);
// The bus of that exact name, or nothing.
std::optional<AudioBus> AudioBusFromName(std::string_view name);

}  // namespace engine
