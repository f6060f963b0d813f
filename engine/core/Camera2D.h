#pragma once

#include "engine/core/Node2D.h"

namespace engine {

// The view onto the world layer. The current camera's canvas transform maps world space onto
// the canvas.
class Camera2D : public Node2D {
public:
    using Node2D::Node2D;
    Transform2D GetCanvasTransform() const { return {}; }
};

}  // namespace engine
