/*
 * Simulates audio playback with a table of players, a clock and a log. Play adds a player, Stop
 * and StopAll remove players and log it, and Update advances the clock and drops one-shots that
 * have run their length. Those natural ends are not logged, so a Play entry may have no matching
 * Stop.
 */
#include "engine/core/RecordingAudioBackend.h"

#include <algorithm>
#include <iterator>

namespace engine {

bool RecordingAudioBackend::Load(const std::string& /*filePath*/, std::string& /*error*/) {
    return true;
}

AudioPlayerId RecordingAudioBackend::Play(const std::string& filePath, AudioBus bus, bool loop,
                                          std::string& /*error*/) {
    const AudioPlayerId id = nextId_++;
    // The start time is the current clock, so Update can measure the age without a counter per
    // player.
    const Player& player = players_[id] = Player{filePath, bus, loop, 1.0f, time_};
    Record(Entry::Kind::Play, id, player);
    return id;
}

void RecordingAudioBackend::Stop(AudioPlayerId id) {
    auto it = players_.find(id);
    if (it == players_.end())
        return;
    // Logged before the erase, because Record reads the file, bus and loop flag from the player.
    Record(Entry::Kind::Stop, id, it->second);
    players_.erase(it);
}

bool RecordingAudioBackend::IsPlaying(AudioPlayerId id) const {
    return players_.contains(id);
}

void RecordingAudioBackend::SetVolume(AudioPlayerId id, float volume) {
    auto it = players_.find(id);
    if (it != players_.end())
        it->second.volume = AudioBusVolumes::Clamp(volume);
}

void RecordingAudioBackend::SetBusVolume(AudioBus bus, float volume) {
    buses_.Set(bus, volume);
}

void RecordingAudioBackend::StopAll() {
    // In start order, so that the log reads the same on every run.
    std::vector<AudioPlayerId> ids;
    ids.reserve(players_.size());
    // The map has no fixed order, but ids are handed out in rising order, so sorting them restores
    // the order of the Play calls.
    for (const auto& entry : players_)
        ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    for (AudioPlayerId id : ids)
        Record(Entry::Kind::Stop, id, players_.at(id));
    players_.clear();
}

void RecordingAudioBackend::Update(double delta) {
    // The clock also runs when one-shots never finish, since log entries are stamped with it.
    time_ += delta;
    if (nominalLength_ <= 0.0)
        return;
    for (auto it = players_.begin(); it != players_.end();) {
        const Player& player = it->second;
        // With a nominal length of 2, a one-shot started at time 1 is dropped once the clock
        // reaches 3.
        const bool finished = !player.loop && time_ - player.startTime >= nominalLength_;
        it = finished ? players_.erase(it) : std::next(it);
    }
}

float RecordingAudioBackend::GetGain(AudioPlayerId id) const {
    auto it = players_.find(id);
    if (it == players_.end())
        return 0.0f;
    return buses_.Gain(it->second.bus, it->second.volume);
}

void RecordingAudioBackend::Record(Entry::Kind kind, AudioPlayerId id, const Player& player) {
    // The number is used up even while logging is off, so entries made after a pause show a gap.
    const std::uint64_t sequence = nextSequence_++;
    if (!logEnabled_)
        return;
    log_.push_back(Entry{kind, sequence, time_, id, player.file, player.bus, player.loop});
}

}  // namespace engine
