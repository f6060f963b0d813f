#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AudioBackend.h"
#include "engine/core/AudioBusVolumes.h"

namespace engine {

// A silent back end that writes down every play and stop, for tests, headless runs and
// machines without a sound device. Files are not read, so any path plays.
//
// Time is the sum of the deltas given to Update(). A one-shot player finishes once
// nominalLength seconds have passed since it started; with a nominal length of 0 one-shots
// never finish on their own. Looping players never finish on their own.
class RecordingAudioBackend final : public AudioBackend {
public:
    struct Entry {
        enum class Kind { Play, Stop };
        Kind kind = Kind::Play;
        std::uint64_t sequence = 0;  // 0, 1, 2 ... over all entries
        double time = 0.0;
        AudioPlayerId player = kNoAudioPlayer;
        std::string file;
        AudioBus bus = AudioBus::Master;
        bool loop = false;
    };

    explicit RecordingAudioBackend(double nominalLength = 0.0) : nominalLength_(nominalLength) {}

    bool Load(const std::string& filePath, std::string& error) override;
    AudioPlayerId Play(const std::string& filePath, AudioBus bus, bool loop,
                       std::string& error) override;
    void Stop(AudioPlayerId id) override;
    bool IsPlaying(AudioPlayerId id) const override;
    void SetVolume(AudioPlayerId id, float volume) override;
    void SetBusVolume(AudioBus bus, float volume) override;
    void StopAll() override;
    void Update(double delta) override;

    const std::vector<Entry>& GetLog() const { return log_; }
    void ClearLog() { log_.clear(); }
    // A game that runs on without a sound device keeps no log, so it does not grow forever.
    void SetLogEnabled(bool enabled) { logEnabled_ = enabled; }
    // What a real mixer would give the player now (Master x bus x player); 0 once it stopped.
    float GetGain(AudioPlayerId id) const;
    std::size_t GetPlayingCount() const { return players_.size(); }
    double GetTime() const { return time_; }

private:
    struct Player {
        std::string file;
        AudioBus bus = AudioBus::Master;
        bool loop = false;
        float volume = 1.0f;
        double startTime = 0.0;
    };

    void Record(Entry::Kind kind, AudioPlayerId id, const Player& player);

    double nominalLength_;
    double time_ = 0.0;
    bool logEnabled_ = true;
    AudioPlayerId nextId_ = 1;
    std::uint64_t nextSequence_ = 0;
    AudioBusVolumes buses_;
    std::unordered_map<AudioPlayerId, Player> players_;
    std::vector<Entry> log_;
};

}  // namespace engine
