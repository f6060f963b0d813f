#pragma once

#include "engine/core/CanvasItem.h"

namespace engine {

// A canvas item with position, rotation (radians) and scale; a negative scale flips.
class Node2D : public CanvasItem {
public:
    using CanvasItem::CanvasItem;

    Vector2 GetPosition() const { return position_; }
    void SetPosition(Vector2 position) { position_ = position; }
    float GetRotation() const { return rotation_; }
    void SetRotation(float radians) { rotation_ = radians; }
    Vector2 GetScale() const { return scale_; }
    void SetScale(Vector2 scale) { scale_ = scale; }

    Transform2D GetTransform() const override {
        return Transform2D::Make(position_, rotation_, scale_);
    }
    Vector2 GetGlobalPosition() const { return GetGlobalTransform().origin; }
    void SetGlobalPosition(Vector2 position);
    float GetGlobalRotation() const { return GetGlobalTransform().Rotation(); }
    Vector2 GetGlobalScale() const { return GetGlobalTransform().Scale(); }
    // Turns a point between this node's local space and its layer's space.
    Vector2 ToLocal(Vector2 global) const { return GetGlobalTransform().AffineInverse().Xform(global); }
    Vector2 ToGlobal(Vector2 local) const { return GetGlobalTransform().Xform(local); }

private:
    Vector2 position_;
    float rotation_ = 0.0f;
    Vector2 scale_{1.0f, 1.0f};
};

}  // namespace engine
