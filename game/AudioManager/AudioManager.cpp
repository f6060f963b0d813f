/*
 * Plays sounds by handing paths to the engine's audio on the bus the caller names, and returns
 * handles to what it started. Volumes live in the settings and are pushed from there to the engine
 * at construction and after a change. A separate map remembers handles by name; playing a sound
 * does not add it there, so callers register it themselves. A scene change stops everything and
 * empties the map.
 */
#include "game/AudioManager/AudioManager.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "game/GameServices/GameServices.h"

AudioManager::AudioManager(engine::SceneTree& tree, engine::Audio& audio, GameSettings& settings)
    : audio_(audio), settings_(settings) {
    ApplyVolume(kMusicBus);
    ApplyVolume(kSfxBus);
    sceneChanging_ = tree.sceneChanging.Connect([this] { StopAll(); });
}

AudioManager::~AudioManager() {
    // The connected callback captures this, so the link is cut before the manager goes away.
    sceneChanging_.Disconnect();
}

AudioManager& AudioManager::Get() {
    return GameServices::Get().GetAudioManager();
}

AudioStreamPlayerMember AudioManager::AudioPlay(const std::string& stream, std::string_view bus) {
    return AudioStreamPlayerMember(audio_.Play(stream, bus, IsMusicBus(bus)));
}

AudioStreamPlayerMember AudioManager::AudioPlay(const AudioStreamMP3& stream,
                                                std::string_view bus) {
    // With an error code, is_regular_file answers false for a path it cannot examine instead of
    // throwing, so that case also ends at the fallback.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(stream.path, ec)) {
        std::cerr << "AudioManager: no music file '" << stream.path << "'; playing "
                  << kFallbackMusic << " instead\n";
    } else if (engine::AudioPlayer player = audio_.PlayUserFile(stream.path, bus, stream.loop)) {
        return AudioStreamPlayerMember(player);
    } else {
        // The engine has said why on the line before.
        std::cerr << "AudioManager: playing " << kFallbackMusic << " instead of '" << stream.path
                  << "'\n";
    }
    // Both failures end here; the loop flag still comes from the user's stream, not from the bus
    // as in the other overload.
    return AudioStreamPlayerMember(audio_.Play(kFallbackMusic, bus, stream.loop));
}

double AudioManager::VolumGet(std::string_view bus) const {
    if (!HasVolume(bus)) {
        std::cerr << "AudioManager: no volume for bus '" << bus << "' (buses: Music, Sfx)\n";
        return 0.0;
    }
    return IsMusicBus(bus) ? settings_.GetMusicVolume() : settings_.GetSfxVolume();
}

void AudioManager::VolumSet(std::string_view bus, double value) {
    if (!HasVolume(bus)) {
        std::cerr << "AudioManager: no volume for bus '" << bus << "' (buses: Music, Sfx)\n";
        return;
    }
    if (IsMusicBus(bus))
        settings_.SetMusicVolume(value);
    else
        settings_.SetSfxVolume(value);
    // Reads the value back from the settings, so the engine gets what they kept rather than the
    // raw argument.
    ApplyVolume(bus);
}

bool AudioManager::MemberCheck(const std::string& name) const {
    auto it = members_.find(name);
    return it != members_.end() && it->second.IsPlaying();
}

void AudioManager::MemberCheckAdd(const AudioStreamPlayerMember& member, const std::string& name) {
    members_[name] = member;
}

AudioStreamPlayerMember AudioManager::MemberCheckGet(const std::string& name) const {
    auto it = members_.find(name);
    // A sound that has ended is no longer handed out: its player is gone.
    if (it == members_.end() || !it->second.IsPlaying())
        return AudioStreamPlayerMember();
    return it->second;
}

void AudioManager::MemberDelete(AudioStreamPlayerMember member) {
    if (member.IsNull())
        return;
    // One sound may stand under several names, so the whole map is scanned. The parameter is a
    // copy, which outlives the entries erased here.
    std::erase_if(members_, [&member](const auto& entry) { return entry.second == member; });
    member.Destroy();
}

bool AudioManager::HasVolume(std::string_view bus) {
    return bus == kMusicBus || bus == kSfxBus;
}

void AudioManager::ApplyVolume(std::string_view bus) {
    audio_.SetBusVolume(bus, static_cast<float>(VolumGet(bus) / GameSettings::kMaxVolume));
}

void AudioManager::StopAll() {
    audio_.StopAll();
    members_.clear();
}
