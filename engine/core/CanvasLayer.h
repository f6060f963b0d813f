#pragma once

#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Transform2D.h"

namespace engine {

// Draws its subtree on its own layer, above (higher index) or below the world: untouched by
// the camera (the battle's GUI, dialogs), or following it, for world things that must draw
// above a lower layer's GUI.
class CanvasLayer : public Node {
public:
    CanvasLayer() { AddKind(kCanvasLayerKind); }
    explicit CanvasLayer(std::string name) : Node(std::move(name)) { AddKind(kCanvasLayerKind); }

    void SetLayer(int layer) { layer_ = layer; }
    int GetLayer() const { return layer_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    Vector2 GetOffset() const { return offset_; }
    void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }
    Transform2D GetTransform() const { return Transform2D::Translation(offset_); }
    void SetFollowViewport(bool follow) { followViewport_ = follow; }
    bool IsFollowingViewport() const { return followViewport_; }
    // From the layer's space to the screen, given the camera's transform.
    Transform2D GetCanvasTransform(const Transform2D& viewport) const {
        return followViewport_ ? viewport * GetTransform() : GetTransform();
    }

private:
    int layer_ = 1;
    Vector2 offset_;
    bool visible_ = true;
    bool followViewport_ = false;
};

}  // namespace engine
