#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Audio.h"
#include "engine/core/SceneTree.h"
#include "engine/core/Signal.h"
#include "game/AudioManager/AudioStreamPlayerMember/AudioStreamPlayerMember.h"
#include "game/GameSettings/GameSettings.h"
#include "game/Global/AudioStreamMP3/AudioStreamMP3.h"

// The game's sounds. Streams are data paths (a file, or a sound-set folder written without an
// extension) played on bus "Sfx" or "Music"; music loops until it is stopped, effects play
// once. Volumes are in the options sliders' units, 0 .. 100 linear, and kept in the settings.
// Every sound stops when the scene changes, so leaving a battle ends its music. (The program
// running the tree logs each sound that starts, from the engine's audio.)
//
// The registry keeps at most one sound per name (a projectile's splash), so a new one can
// cut off the one before.
class AudioManager {
public:
    static constexpr const char* kSfxBus = "Sfx";
    static constexpr const char* kMusicBus = "Music";
    static constexpr const char* kDefaultBus = kSfxBus;
    // Played instead of the user's music when that cannot be played.
    static constexpr const char* kFallbackMusic = "Assets/Audio/BGM/Battle.ogg";

    AudioManager(engine::SceneTree& tree, engine::Audio& audio, GameSettings& settings);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    static AudioManager& Get();

    // A null member when it cannot play (the reason is reported).
    AudioStreamPlayerMember AudioPlay(const std::string& stream,
                                      std::string_view bus = kDefaultBus);
    // The user's file, with its own loop flag; when it is missing or cannot be decoded, the
    // built-in battle music plays instead, after a one-line message.
    AudioStreamPlayerMember AudioPlay(const AudioStreamMP3& stream,
                                      std::string_view bus = kDefaultBus);

    // Only "Music" and "Sfx" have a volume; another bus is reported and reads as 0.
    double VolumGet(std::string_view bus) const;
    // Clamped to 0 .. 100.
    void VolumSet(std::string_view bus, double value);

    // Whether a sound is registered under the name and still playing.
    bool MemberCheck(const std::string& name) const;
    // Replaces whatever was registered under the name, without stopping it.
    void MemberCheckAdd(const AudioStreamPlayerMember& member, const std::string& name);
    // A null member when none is registered under the name, or its sound has ended.
    AudioStreamPlayerMember MemberCheckGet(const std::string& name) const;
    // Stops the sound and forgets it under whatever name it was registered.
    void MemberDelete(AudioStreamPlayerMember member);

private:
    static bool IsMusicBus(std::string_view bus) { return bus == kMusicBus; }
    static bool HasVolume(std::string_view bus);

    void ApplyVolume(std::string_view bus);
    void StopAll();

    engine::Audio& audio_;
    GameSettings& settings_;
    std::unordered_map<std::string, AudioStreamPlayerMember> members_;
    engine::Connection sceneChanging_;
};
