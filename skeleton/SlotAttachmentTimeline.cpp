/*
 * Sets a slot's attachment from the key picked for the time, without blending; the key list must
 * not be empty, as the key is read unchecked.
 */
#include "skeleton/SlotAttachmentTimeline.h"

#include <utility>

#include "skeleton/KeyIndex.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

SlotAttachmentTimeline::SlotAttachmentTimeline(int slot, std::vector<Key> keys)
    : slot_(slot), keys_(std::move(keys)) {}

void SlotAttachmentTimeline::Apply(Skeleton& skeleton, float time) const {
    skeleton.SetSlotAttachment(slot_, keys_[KeyIndex(keys_, time)].attachmentName);
}

}  // namespace skeleton
