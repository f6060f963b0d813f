/*
 * Finds the local position that puts a node at a global point.
 */
#include "engine/core/Node2D.h"

namespace engine {

void Node2D::SetGlobalPosition(Vector2 position) {
    // Global is parent times local, so undoing local leaves the parent's transform.
    Transform2D parentGlobal = GetGlobalTransform() * GetTransform().AffineInverse();
    SetPosition(parentGlobal.AffineInverse().Xform(position));
}

}  // namespace engine
