#pragma once

#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Transform2D.h"

namespace engine {

// Draws its subtree on its own layer, above (higher index) or below the world, untouched by
// the camera: the battle's GUI, dialogs.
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

private:
    int layer_ = 1;
    Vector2 offset_;
    bool visible_ = true;
};

}  // namespace engine
