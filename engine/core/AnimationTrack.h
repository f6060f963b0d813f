#pragma once

namespace engine {

// A track of an Animation that shows a value for any time of the clip.
class AnimationTrack {
public:
    AnimationTrack() = default;
    virtual ~AnimationTrack() = default;
    AnimationTrack(const AnimationTrack&) = delete;
    AnimationTrack& operator=(const AnimationTrack&) = delete;

    virtual void Apply(double time) const = 0;
};

}  // namespace engine
