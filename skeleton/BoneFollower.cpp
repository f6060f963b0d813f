/*
 * Turns a bone name into an index when the base class asks for one. Only a non-empty name that is
 * not found is logged; an empty one stays quiet.
 */
#include "skeleton/BoneFollower.h"

#include <iostream>
#include <utility>

namespace skeleton {

void BoneFollower::SetBoneName(std::string name) {
    boneName_ = std::move(name);
    RetargetBone();
}

int BoneFollower::ResolveBone(const SkeletonData& data) {
    const int bone = data.FindBoneIndex(boneName_);
    if (bone < 0 && !boneName_.empty()) {
        std::cerr << "BoneFollower \"" << GetName() << "\": the skeleton has no bone \""
                  << boneName_ << "\"\n";
    }
    return bone;
}

}  // namespace skeleton
