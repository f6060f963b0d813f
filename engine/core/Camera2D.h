#pragma once

#include "engine/core/Node2D.h"

namespace engine {

// The view onto the world layer. The current camera's canvas transform maps world space onto
// the canvas:
//   canvas = (world - (global position + offset)) x zoom, plus half the canvas size when
//   anchored at the centre.
// Centred is the default: the battle pans its camera between x 510 and 890 so that the lawn
// (from x 256) and then the street beyond x 1050 come into view, and places things at "the
// camera's centre". With a centred camera at (525, 300) the canvas shows world (0, 0) at its
// top-left, as it does with no camera at all. A zoom above 1 magnifies. The camera's rotation
// and scale are not applied.
class Camera2D : public Node2D {
public:
    static constexpr Vector2 kCanvasSize{1050.0f, 600.0f};

    using Node2D::Node2D;

    Vector2 GetOffset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    Vector2 GetZoom() const { return zoom_; }
    void SetZoom(Vector2 zoom) { zoom_ = zoom; }
    bool IsAnchorCentered() const { return anchorCentered_; }
    void SetAnchorCentered(bool centered) { anchorCentered_ = centered; }

    // Makes this the tree's camera now or, when called before the camera is in a tree, as it
    // enters one, so a scene builder can pick its camera before the scene is added.
    void MakeCurrent();
    bool IsCurrent() const;

    Transform2D GetCanvasTransform() const;
    Vector2 WorldToScreen(Vector2 world) const { return GetCanvasTransform().Xform(world); }
    Vector2 ScreenToWorld(Vector2 screen) const {
        return GetCanvasTransform().AffineInverse().Xform(screen);
    }

protected:
    void EnterTree() override;

private:
    Vector2 offset_;
    Vector2 zoom_{1.0f, 1.0f};
    bool anchorCentered_ = true;
    bool pendingCurrent_ = false;
};

}  // namespace engine
