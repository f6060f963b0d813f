#pragma once

#include <string>

#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"
#include "skeleton/BoneData.h"

namespace skeleton {

// A bone of one skeleton: its local pose (set by clips) and its world transform in the
// skeleton's space, which followers combine with their sprite's transform.
class Bone {
public:
    explicit Bone(const BoneData& data);

    const BoneData& Data() const { return *data_; }
    const std::string& Name() const { return data_->name; }
    int ParentIndex() const { return data_->parent; }

    void SetToSetupPose();
    engine::Transform2D LocalTransform() const;
    void UpdateWorldTransform(const engine::Transform2D& parentWorld);

    const engine::Transform2D& WorldTransform() const { return world_; }
    engine::Vector2 WorldPosition() const { return world_.origin; }
    // Radians.
    float WorldRotation() const { return world_.Rotation(); }
    engine::Vector2 WorldScale() const { return world_.Scale(); }

    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

private:
    const BoneData* data_;
    engine::Transform2D world_;
};

}  // namespace skeleton
