/*
 * Measures a bone's movement between two track times as the difference of two distances from the
 * clip's start, so wraps need no special handling. An unknown bone yields no movement.
 */
#include "skeleton/RootMotion.h"

#include <algorithm>
#include <cmath>

namespace skeleton {

RootMotion::RootMotion(const SkeletonData& data, std::string_view boneName)
    : bone_(data.FindBoneIndex(boneName)) {}

engine::Vector2 RootMotion::Delta(const Animation& clip, bool loop, float fromTrackTime,
                                  float toTrackTime) const {
    if (bone_ < 0)
        return {};
    return Travelled(clip, loop, toTrackTime) - Travelled(clip, loop, fromTrackTime);
}

// Distance covered from track time 0 to `trackTime`.
engine::Vector2 RootMotion::Travelled(const Animation& clip, bool loop, float trackTime) const {
    const float duration = clip.Duration();
    const engine::Vector2 start = clip.BoneTranslation(bone_, 0.0f);
    if (!loop)
        return clip.BoneTranslation(bone_, std::min(trackTime, duration)) - start;
    // With a 2 second loop moving 10 evenly, time 2.5 is one loop plus 0.5 seconds: 10 + 2.5 =
    // 12.5.
    const float loops = std::floor(trackTime / duration);
    const engine::Vector2 perLoop = clip.BoneTranslation(bone_, duration) - start;
    const float within = trackTime - loops * duration;
    return perLoop * loops + (clip.BoneTranslation(bone_, within) - start);
}

}  // namespace skeleton
