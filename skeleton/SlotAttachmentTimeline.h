#pragma once

#include <vector>

namespace skeleton {

class Skeleton;

// Which attachment a slot shows over time; each key holds until the next.
class SlotAttachmentTimeline {
public:
    struct Key {
        float time = 0.0f;
        // Id of the attachment's name in the skeleton data; -1 shows nothing.
        int attachmentName = -1;
    };

    SlotAttachmentTimeline(int slot, std::vector<Key> keys);

    int Slot() const { return slot_; }
    const std::vector<Key>& Keys() const { return keys_; }

    void Apply(Skeleton& skeleton, float time) const;

private:
    int slot_;
    std::vector<Key> keys_;
};

}  // namespace skeleton
