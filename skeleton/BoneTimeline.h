#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "skeleton/Curve.h"

namespace skeleton {

class Skeleton;

// Keys of one bone property. Values are relative to the setup pose: rotation (radians, in x)
// and translation are added to it, scale multiplies it.
class BoneTimeline {
public:
    enum class Property { Rotate, Translate, Scale };
    struct Key {
        float time = 0.0f;
        engine::Vector2 value;
        Curve curve = Curve::Linear;
    };

    BoneTimeline(int bone, Property property, std::vector<Key> keys);

    int Bone() const { return bone_; }
    Property GetProperty() const { return property_; }
    const std::vector<Key>& Keys() const { return keys_; }

    engine::Vector2 ValueAt(float time) const;
    void Apply(Skeleton& skeleton, float time) const;

private:
    int bone_;
    Property property_;
    std::vector<Key> keys_;
};

}  // namespace skeleton
