/*
 * Blends the colour of the key picked for the time towards the next key's and overwrites the
 * slot's colour with it.
 */
#include "skeleton/SlotColorTimeline.h"

#include <utility>

#include "skeleton/KeyIndex.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

SlotColorTimeline::SlotColorTimeline(int slot, std::vector<Key> keys)
    : slot_(slot), keys_(std::move(keys)) {}

engine::Color SlotColorTimeline::ColorAt(float time) const {
    const std::size_t index = KeyIndex(keys_, time);
    const float weight = KeyWeight(keys_, index, time);
    // Returning here avoids reading the key at index + 1, which does not exist after the last key.
    if (weight <= 0.0f)
        return keys_[index].color;
    return keys_[index].color.Lerp(keys_[index + 1].color, weight);
}

void SlotColorTimeline::Apply(Skeleton& skeleton, float time) const {
    skeleton.Slots()[slot_].color = ColorAt(time);
}

}  // namespace skeleton
