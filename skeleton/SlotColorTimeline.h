#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "skeleton/Curve.h"

namespace skeleton {

class Skeleton;

// A slot's colour over time; it replaces the setup colour.
class SlotColorTimeline {
public:
    struct Key {
        float time = 0.0f;
        engine::Color color;
        Curve curve = Curve::Linear;
    };

    SlotColorTimeline(int slot, std::vector<Key> keys);

    int Slot() const { return slot_; }
    const std::vector<Key>& Keys() const { return keys_; }

    engine::Color ColorAt(float time) const;
    void Apply(Skeleton& skeleton, float time) const;

private:
    int slot_;
    std::vector<Key> keys_;
};

}  // namespace skeleton
