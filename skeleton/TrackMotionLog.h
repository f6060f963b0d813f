#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"
#include "skeleton/Animation.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/TrackEntry.h"

namespace skeleton {

// What track 0 of an animation state played during one update, as stretches of clip time, so
// that the motion of any bone over that update can be read afterwards. A clip that loops, ends
// or hands over to the next one inside the update is followed through the state's callbacks,
// which report each entry where it stands.
class TrackMotionLog {
public:
    static constexpr int kTrack = 0;

    // Starts a new update from the track's current entry (null when the track is empty).
    void Begin(const TrackEntry* current);
    // Records how far `entry` has come since it was last seen; entries of other tracks are
    // ignored.
    void Observe(const TrackEntry& entry);
    // The bone's translation over the recorded stretches, in its parent's space; zero when the
    // bone is unknown or the clips do not move it.
    engine::Vector2 BoneMotion(const SkeletonData& data, std::string_view boneName) const;

private:
    struct Stretch {
        const Animation* clip;
        bool loop;
        float from;
        float to;
    };

    void Add(float to);

    std::vector<Stretch> stretches_;
    const TrackEntry* entry_ = nullptr;
    const Animation* clip_ = nullptr;
    bool loop_ = false;
    float time_ = 0.0f;
};

}  // namespace skeleton
