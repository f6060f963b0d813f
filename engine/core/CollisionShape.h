#pragma once

#include "engine/core/PlacedShape.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"

namespace engine {

class Area2D;

// One shape of an Area2D, at an offset in the area's local space. The area owns its shapes;
// they are plain values, not nodes.
class CollisionShape {
public:
    explicit CollisionShape(Vector2 offset = {}) : offset_(offset) {}
    virtual ~CollisionShape() = default;

    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset) {
        offset_ = offset;
        Changed();
    }

    // The shape carried by `transform` from the area's local space into world space.
    virtual PlacedShape Place(const Transform2D& transform) const = 0;

protected:
    // Every setter calls this, so the owning area's place in the query index stays true.
    void Changed() const;

private:
    friend class Area2D;

    Vector2 offset_;
    Area2D* owner_ = nullptr;
};

}  // namespace engine
