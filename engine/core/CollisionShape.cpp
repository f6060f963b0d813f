/*
 * Reports a shape's change to its owning area, if any.
 */
#include "engine/core/CollisionShape.h"

#include "engine/core/Area2D.h"

namespace engine {

void CollisionShape::Changed() const {
    if (owner_)
        owner_->Moved();
}

}  // namespace engine
