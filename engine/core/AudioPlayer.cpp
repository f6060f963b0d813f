/*
 * Forwards calls on a sound to its back end, locking the weak pointer per call so that the back
 * end stays alive until the call returns.
 */
#include "engine/core/AudioPlayer.h"

namespace engine {

void AudioPlayer::Stop() {
    if (auto backend = backend_.lock())
        backend->Stop(id_);
}

void AudioPlayer::Destroy() {
    Stop();
    backend_.reset();
    id_ = kNoAudioPlayer;
}

bool AudioPlayer::IsPlaying() const {
    auto backend = backend_.lock();
    return backend && backend->IsPlaying(id_);
}

void AudioPlayer::SetVolume(float volume) {
    if (auto backend = backend_.lock())
        backend->SetVolume(id_, volume);
}

}  // namespace engine
