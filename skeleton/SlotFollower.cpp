/*
 * Turns a slot name into the bone to follow, and passes changes in whether that slot shows an
 * attachment on to the node's visibility.
 */
#include "skeleton/SlotFollower.h"

#include <iostream>
#include <utility>

namespace skeleton {

void SlotFollower::SetSlotName(std::string name) {
    slotName_ = std::move(name);
    RetargetBone();
}

int SlotFollower::ResolveBone(const SkeletonData& data) {
    // With the last sighting forgotten, the next BoneFollowed just records what it sees, so
    // retargeting does not itself change visibility.
    slotShown_.reset();
    slot_ = data.FindSlotIndex(slotName_);
    if (slot_ < 0) {
        if (!slotName_.empty()) {
            std::cerr << "SlotFollower \"" << GetName() << "\": the skeleton has no slot \""
                      << slotName_ << "\"\n";
        }
        return -1;
    }
    return data.Slots()[slot_].bone;
}

void SlotFollower::BoneFollowed(const Skeleton& skeleton) {
    const bool shown = skeleton.Slots()[slot_].GetAttachment() != nullptr;
    if (slotShown_ && *slotShown_ != shown)
        SetVisible(shown);
    slotShown_ = shown;
}

}  // namespace skeleton
