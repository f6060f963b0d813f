/*
 * Keeps the running time of one clip on a track and converts it to a position in the clip.
 */
#include "skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

void TrackEntry::Start(const Animation& animation, int trackIndex, bool loop, float delay) {
    animation_ = &animation;
    trackIndex_ = trackIndex;
    loop_ = loop;
    delay_ = delay;
    trackTime_ = 0.0f;
}

void TrackEntry::SetTrackTime(float time) {
    trackTime_ = std::max(time, 0.0f);
}

// With a duration of 2 and a track time of 5, a one-shot gives 2 and a loop gives 1.
float TrackEntry::AnimationTime() const {
    const float duration = animation_->Duration();
    if (!loop_)
        return std::min(trackTime_, duration);
    return std::fmod(trackTime_, duration);
}

}  // namespace skeleton
