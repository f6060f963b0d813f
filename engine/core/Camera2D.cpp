/*
 * Selects the tree's current camera and builds the world-to-canvas transform.
 */
#include "engine/core/Camera2D.h"

#include "engine/core/SceneTree.h"

namespace engine {

void Camera2D::MakeCurrent() {
    if (SceneTree* tree = GetTree()) {
        tree->SetCurrentCamera(this);
    } else {
        // Without a tree the request waits for EnterTree, which carries it out once and clears it.
        pendingCurrent_ = true;
    }
}

bool Camera2D::IsCurrent() const {
    SceneTree* tree = GetTree();
    return tree && tree->GetCurrentCamera() == this;
}

void Camera2D::EnterTree() {
    if (!pendingCurrent_)
        return;
    pendingCurrent_ = false;
    GetTree()->SetCurrentCamera(this);
}

Transform2D Camera2D::GetCanvasTransform() const {
    const Vector2 viewOrigin = GetGlobalPosition() + offset_;
    const Vector2 anchor = anchorCentered_ ? kCanvasSize * 0.5f : Vector2{};
    // At zoom 2, centred on (525, 300), the origin is (525, 300) - (1050, 600) = (-525, -300).
    return {{zoom_.x, 0.0f}, {0.0f, zoom_.y}, anchor - viewOrigin * zoom_};
}

}  // namespace engine
