/*
 * Holds a bone's local pose, reset from shared BoneData, and composes it with the parent's world
 * transform. Editing a pose field leaves the stored world transform stale until
 * UpdateWorldTransform runs.
 */
#include "skeleton/Bone.h"

namespace skeleton {

Bone::Bone(const BoneData& data) : data_(&data) {
    SetToSetupPose();
}

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

engine::Transform2D Bone::LocalTransform() const {
    return engine::Transform2D::Make({x, y}, rotation, {scaleX, scaleY});
}

void Bone::UpdateWorldTransform(const engine::Transform2D& parentWorld) {
    world_ = parentWorld * LocalTransform();
}

}  // namespace skeleton
