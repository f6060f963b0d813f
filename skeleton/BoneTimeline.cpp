/*
 * Samples a bone property's keys at a time and writes the result into a skeleton's local pose,
 * always starting from the setup pose, so applying it twice does not accumulate. World transforms
 * are left for the skeleton to update.
 */
#include "skeleton/BoneTimeline.h"

#include <utility>

#include "skeleton/KeyIndex.h"
#include "skeleton/Skeleton.h"

namespace skeleton {

BoneTimeline::BoneTimeline(int bone, Property property, std::vector<Key> keys)
    : bone_(bone), property_(property), keys_(std::move(keys)) {}

engine::Vector2 BoneTimeline::ValueAt(float time) const {
    const std::size_t index = KeyIndex(keys_, time);
    const float weight = KeyWeight(keys_, index, time);
    // Zero weight also covers the last key, so index + 1 is only read when it exists.
    if (weight <= 0.0f)
        return keys_[index].value;
    return keys_[index].value.Lerp(keys_[index + 1].value, weight);
}

void BoneTimeline::Apply(Skeleton& skeleton, float time) const {
    // Qualified because the member function Bone() hides the type's name here.
    skeleton::Bone& bone = skeleton.Bones()[bone_];
    const BoneData& setup = bone.Data();
    const engine::Vector2 value = ValueAt(time);
    switch (property_) {
        case Property::Rotate:
            bone.rotation = setup.rotation + value.x;
            break;
        case Property::Translate:
            bone.x = setup.x + value.x;
            bone.y = setup.y + value.y;
            break;
        case Property::Scale:
            bone.scaleX = setup.scaleX * value.x;
            bone.scaleY = setup.scaleY * value.y;
            break;
    }
}

}  // namespace skeleton
