#pragma once

#include <string>

#include "skeleton/Animation.h"

namespace skeleton {

// One clip playing, or queued, on a track of an animation state. Entries are owned by their
// state; a pointer stays usable while the entry is current or queued.
class TrackEntry {
public:
    const Animation& GetAnimation() const { return *animation_; }
    const std::string& AnimationName() const { return animation_->Name(); }
    float Duration() const { return animation_->Duration(); }
    int TrackIndex() const { return trackIndex_; }
    bool Loop() const { return loop_; }
    float Delay() const { return delay_; }

    // Seconds of the state's scaled time since the entry started; it keeps growing past the
    // end of the clip.
    float TrackTime() const { return trackTime_; }
    // Moves the entry without firing anything for the time skipped. Negative times become 0.
    void SetTrackTime(float time);
    // Where in the clip the entry is: wrapped for loops, held at the end for one-shots.
    float AnimationTime() const;

private:
    friend class AnimationState;

    void Start(const Animation& animation, int trackIndex, bool loop, float delay);

    const Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    bool loop_ = false;
    float delay_ = 0.0f;
    float trackTime_ = 0.0f;
    // The state's update in which the entry was set, so it first moves in the next one.
    unsigned startedInUpdate_ = 0;
};

}  // namespace skeleton
