#pragma once

#include <string_view>

#include "engine/core/Vector2.h"
#include "skeleton/Animation.h"
#include "skeleton/SkeletonData.h"

namespace skeleton {

// Reads how far a clip moves one bone (the "ground" bone of a walking character) so the
// character itself can be moved by that much. The bone should carry no drawing, so the pose
// does not move twice.
class RootMotion {
public:
    RootMotion(const SkeletonData& data, std::string_view boneName);

    bool IsValid() const { return bone_ >= 0; }
    int Bone() const { return bone_; }

    // The bone's translation between two track times of a clip, in its parent's space. For a
    // loop every wrap in between adds one whole loop's motion; a one-shot stops at its end.
    engine::Vector2 Delta(const Animation& clip, bool loop, float fromTrackTime,
                          float toTrackTime) const;

private:
    engine::Vector2 Travelled(const Animation& clip, bool loop, float trackTime) const;

    int bone_;
};

}  // namespace skeleton
