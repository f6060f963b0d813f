/*
 * Plays sound files through SDL_mixer by tying each player id to one mixing channel. Open starts
 * the SDL audio subsystem and the mixer, and the destructor takes them down again. Play gets a
 * decoded chunk from the cache, claims a free channel under a new id and starts it; later calls
 * look the channel up by that id, and an id whose channel was released or reused is quietly
 * ignored. Volumes are kept per channel and per bus, and ApplyVolume combines them whenever either
 * changes.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <utility>

#include "engine/core/RecordingAudioBackend.h"

namespace engine {

// Set by the constructor and cleared by the destructor, so a failed Open leaves it false and can
// be tried again.
bool SdlAudioBackend::open_ = false;

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (open_) {
        error = "the audio device is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    // Missing decoders show up later, as a load error naming the file.
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // From here on a failure has to undo the steps before it: the decoders, then the SDL audio
    // subsystem.
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, 1024) != 0) {
        error = std::string("cannot open the audio device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int channelCount = Mix_AllocateChannels(kMixChannels);
    // The constructor is private, which rules out std::make_unique.
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(channelCount));
}

std::shared_ptr<AudioBackend> SdlAudioBackend::OpenOrSilent(
    const std::function<void(const std::string&)>& report) {
    std::string error;
    if (std::unique_ptr<SdlAudioBackend> backend = Open(error))
        return backend;
    // The report callback may be empty; the fallback is returned either way.
    if (report)
        report("audio: " + error + "; running without sound");
    auto silent = std::make_shared<RecordingAudioBackend>(kFallbackNominalLength);
    silent->SetLogEnabled(false);
    return silent;
}

// The slot table has as many entries as the mixer really allocated, and a slot's index is its
// mixer channel number.
SdlAudioBackend::SdlAudioBackend(int channelCount)
    : channels_(static_cast<std::size_t>(channelCount)) {
    open_ = true;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Order matters: playback stops before the chunks it reads are freed, and the chunks go while
    // the mixer is still open. Left to the member destructors, they would be freed after
    // Mix_CloseAudio.
    Mix_HaltChannel(-1);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

void SdlAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

// Decodes the file into the cache ahead of time, so a later Play of the same path needs no disk
// access.
bool SdlAudioBackend::Load(const std::string& filePath, std::string& error) {
    return FindChunk(filePath, error) != nullptr;
}

AudioPlayerId SdlAudioBackend::Play(const std::string& filePath, AudioBus bus, bool loop,
                                    std::string& error) {
    Mix_Chunk* chunk = FindChunk(filePath, error);
    if (!chunk)
        return kNoAudioPlayer;
    const int channel = FindFreeChannel();
    if (channel < 0) {
        error = "all " + std::to_string(channels_.size()) + " mixing channels are busy";
        return kNoAudioPlayer;
    }
    Channel& slot = channels_[static_cast<std::size_t>(channel)];
    // Each claim takes a new id, so when a channel is reused the previous player's id no longer
    // matches and cannot stop or change the new sound.
    slot = Channel{nextId_++, bus, 1.0f};
    // The volume is set before the sound starts, so it never blips at the old level.
    ApplyVolume(channel);
    // The last argument counts repeats: -1 loops until stopped, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        error = Mix_GetError();
        // Releases the slot claimed above, since no sound is running on it.
        slot.owner = kNoAudioPlayer;
        return kNoAudioPlayer;
    }
    return slot.owner;
}

void SdlAudioBackend::Stop(AudioPlayerId id) {
    const int channel = FindChannel(id);
    if (channel < 0)
        return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)].owner = kNoAudioPlayer;
}

bool SdlAudioBackend::IsPlaying(AudioPlayerId id) const {
    const int channel = FindChannel(id);
    // Asking the mixer as well gives the right answer for a sound that ended before Update
    // released its slot.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetVolume(AudioPlayerId id, float volume) {
    const int channel = FindChannel(id);
    if (channel < 0)
        return;
    channels_[static_cast<std::size_t>(channel)].volume = AudioBusVolumes::Clamp(volume);
    ApplyVolume(channel);
}

void SdlAudioBackend::SetBusVolume(AudioBus bus, float volume) {
    buses_.Set(bus, volume);
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        // Free channels are skipped; Play applies the current bus volume when it claims one.
        if (channels_[i].owner != kNoAudioPlayer)
            ApplyVolume(static_cast<int>(i));
    }
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    for (Channel& channel : channels_)
        channel.owner = kNoAudioPlayer;
}

void SdlAudioBackend::Update(double /*delta*/) {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        // Releases the slots of sounds that ended by themselves, which makes their ids unknown
        // from then on.
        if (channel.owner != kNoAudioPlayer && !Mix_Playing(static_cast<int>(i))) {
            channel.owner = kNoAudioPlayer;
        }
    }
}

// Returns the cached chunk, decoding on the first request. A failure is cached with its message,
// so asking again gives the same error without touching the file. The cache keeps ownership of the
// chunk and is emptied only in the destructor.
Mix_Chunk* SdlAudioBackend::FindChunk(const std::string& filePath, std::string& error) {
    auto it = chunks_.find(filePath);
    if (it == chunks_.end()) {
        CachedChunk cached{std::unique_ptr<Mix_Chunk, ChunkFree>(Mix_LoadWAV(filePath.c_str())),
                           {}};
        if (!cached.chunk)
            cached.error = Mix_GetError();
        it = chunks_.emplace(filePath, std::move(cached)).first;
    }
    if (!it->second.chunk)
        error = it->second.error;
    return it->second.chunk.get();
}

int SdlAudioBackend::FindChannel(AudioPlayerId id) const {
    // Free slots carry this same value as their owner, so without the check it would match the
    // first free channel.
    if (id == kNoAudioPlayer)
        return -1;
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].owner == id)
            return static_cast<int>(i);
    }
    return -1;
}

int SdlAudioBackend::FindFreeChannel() const {
    // A channel whose sound ended since the last Update is free too.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const int channel = static_cast<int>(i);
        if (channels_[i].owner == kNoAudioPlayer || !Mix_Playing(channel))
            return channel;
    }
    return -1;
}

void SdlAudioBackend::ApplyVolume(int channel) const {
    const Channel& slot = channels_[static_cast<std::size_t>(channel)];
    const float gain = buses_.Gain(slot.bus, slot.volume);
    // The mixer takes whole steps from 0 to MIX_MAX_VOLUME (128), so a gain of 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

}  // namespace engine
