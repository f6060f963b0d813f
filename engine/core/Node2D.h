#pragma once

#include "engine/core/CanvasItem.h"

namespace engine {

// A canvas item with position, rotation (radians) and scale; a negative scale flips.
class Node2D : public CanvasItem {
public:
    Node2D() { AddKind(kNode2DKind); }
    explicit Node2D(std::string name) : CanvasItem(std::move(name)) { AddKind(kNode2DKind); }

    Vector2 GetPosition() const { return position_; }
    void SetPosition(Vector2 position) {
        position_ = position;
        transform_.origin = position;
        DropCachedTransforms();
    }
    float GetRotation() const { return rotation_; }
    void SetRotation(float radians) {
        rotation_ = radians;
        UpdateBasis();
    }
    Vector2 GetScale() const { return scale_; }
    void SetScale(Vector2 scale) {
        scale_ = scale;
        UpdateBasis();
    }

    // Final: the cached global transforms rely on the setters being the only way it changes.
    Transform2D GetTransform() const final { return transform_; }
    Vector2 GetGlobalPosition() const { return GetGlobalTransform().origin; }
    void SetGlobalPosition(Vector2 position);
    float GetGlobalRotation() const { return GetGlobalTransform().Rotation(); }
    Vector2 GetGlobalScale() const { return GetGlobalTransform().Scale(); }
    // Turns a point between this node's local space and its layer's space.
    Vector2 ToLocal(Vector2 global) const { return GetGlobalTransform().AffineInverse().Xform(global); }
    Vector2 ToGlobal(Vector2 local) const { return GetGlobalTransform().Xform(local); }

private:
    void UpdateBasis() {
        transform_ = Transform2D::Make(position_, rotation_, scale_);
        DropCachedTransforms();
    }

    // Kept with the values, so that walks up the tree compute no sine or cosine; first, next to
    // the cached global transform a walk reads with it. Made from the values' defaults.
    Transform2D transform_ = Transform2D::Make({}, 0.0f, {1.0f, 1.0f});
    Vector2 position_;
    float rotation_ = 0.0f;
    Vector2 scale_{1.0f, 1.0f};
};

}  // namespace engine
