#pragma once

#include <string>

#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonFollower.h"

namespace skeleton {

// Follows the bone of the given name.
class BoneFollower : public SkeletonFollower {
public:
    using SkeletonFollower::SkeletonFollower;

    void SetBoneName(std::string name);
    const std::string& GetBoneName() const { return boneName_; }

protected:
    int ResolveBone(const SkeletonData& data) override;

private:
    std::string boneName_;
};

}  // namespace skeleton
