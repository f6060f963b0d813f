#pragma once

#include "engine/core/CollisionShape.h"

namespace engine {

// A rectangle of the given size, centred on the shape's offset. Under rotation or scale it
// stays an exact oriented box.
class RectangleShape : public CollisionShape {
public:
    explicit RectangleShape(Vector2 size, Vector2 offset = {})
        : CollisionShape(offset), size_(size) {}

    Vector2 GetSize() const { return size_; }
    void SetSize(Vector2 size) {
        size_ = size;
        Changed();
    }

    PlacedShape Place(const Transform2D& transform) const override;

private:
    Vector2 size_;
};

}  // namespace engine
