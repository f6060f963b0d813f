#pragma once

#include <optional>
#include <string>

#include "skeleton/Skeleton.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/SkeletonFollower.h"

namespace skeleton {

// Follows the bone of the given slot and goes with the slot's picture: it hides when the slot
// loses its attachment (a clip clears it, or a new skin lacks it) and shows again when the slot
// gets one back. Between such changes its visibility is left to its owner, so a character may
// hide it while the slot still shows something, and a node that stands in for a slot the skin
// leaves empty (a plant worn as the head) stays visible.
class SlotFollower : public SkeletonFollower {
public:
    using SkeletonFollower::SkeletonFollower;

    void SetSlotName(std::string name);
    const std::string& GetSlotName() const { return slotName_; }

protected:
    int ResolveBone(const SkeletonData& data) override;
    void BoneFollowed(const Skeleton& skeleton) override;

private:
    std::string slotName_;
    int slot_ = -1;
    // Whether the slot showed an attachment when last seen; empty until first seen.
    std::optional<bool> slotShown_;
};

}  // namespace skeleton
