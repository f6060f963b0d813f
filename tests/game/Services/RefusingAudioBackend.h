#pragma once

#include <set>
#include <string>

#include "engine/core/RecordingAudioBackend.h"

// Records like the recording back end, but refuses to play the files it is told are
// undecodable, as a real mixer does with a damaged file.
class RefusingAudioBackend final : public engine::AudioBackend {
public:
    void Refuse(const std::string& filePath) { refused_.insert(filePath); }
    engine::RecordingAudioBackend& Recording() { return recording_; }

    bool Load(const std::string& filePath, std::string& error) override {
        return !IsRefused(filePath, error) && recording_.Load(filePath, error);
    }
    engine::AudioPlayerId Play(const std::string& filePath, engine::AudioBus bus, bool loop,
                               std::string& error) override {
        if (IsRefused(filePath, error))
            return engine::kNoAudioPlayer;
        return recording_.Play(filePath, bus, loop, error);
    }
    void Stop(engine::AudioPlayerId id) override { recording_.Stop(id); }
    bool IsPlaying(engine::AudioPlayerId id) const override { return recording_.IsPlaying(id); }
    void SetVolume(engine::AudioPlayerId id, float volume) override {
        recording_.SetVolume(id, volume);
    }
    void SetBusVolume(engine::AudioBus bus, float volume) override {
        recording_.SetBusVolume(bus, volume);
    }
    void StopAll() override { recording_.StopAll(); }
    void Update(double delta) override { recording_.Update(delta); }

private:
    bool IsRefused(const std::string& filePath, std::string& error) const {
        if (!refused_.contains(filePath))
            return false;
        error = "cannot decode";
        return true;
    }

    // One-shots end after a second, so tests can see a sound finish.
    engine::RecordingAudioBackend recording_{1.0};
    std::set<std::string> refused_;
};
