#pragma once

#include "engine/core/CollisionShape.h"

namespace engine {

// A circle centred on the shape's offset. Under a non-uniform scale it stays a circle, scaled
// by the larger of the two axis scales.
class CircleShape : public CollisionShape {
public:
    explicit CircleShape(float radius, Vector2 offset = {})
        : CollisionShape(offset), radius_(radius) {}

    float GetRadius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Changed();
    }

    PlacedShape Place(const Transform2D& transform) const override;

private:
    float radius_;
};

}  // namespace engine
