#pragma once

#include <string>
#include <utility>

#include "engine/core/Canvas.h"
#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Transform2D.h"

namespace engine {

class CanvasLayer;

// A node that draws. Its place on the canvas is its parents' transforms times its own, up to
// the nearest CanvasLayer (or the root, where the camera applies). Plain nodes in between pass
// their parent's transform through. Visibility and modulate are inherited; self modulate is not.
// Drawing order: canvas layer, then z index, then tree order.
class CanvasItem : public Node {
public:
    CanvasItem() { AddKind(kCanvasItemKind); }
    explicit CanvasItem(std::string name) : Node(std::move(name)) { AddKind(kCanvasItemKind); }

    void SetVisible(bool visible) {
        if (visible_ == visible) return;
        visible_ = visible;
        visibilityChanged.Emit();
    }
    bool IsVisible() const { return visible_; }
    bool IsVisibleInTree() const;
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    void SetModulate(Color color) { modulate_ = color; }
    Color GetModulate() const { return modulate_; }
    void SetSelfModulate(Color color) { selfModulate_ = color; }
    Color GetSelfModulate() const { return selfModulate_; }
    // Inherited modulate times self modulate: the colour this item draws with.
    Color GetDrawModulate() const;

    void SetZIndex(int z) { zIndex_ = z; }
    int GetZIndex() const { return zIndex_; }
    void SetZAsRelative(bool relative) { zAsRelative_ = relative; }
    bool IsZRelative() const { return zAsRelative_; }
    // z index added up through relative parents.
    int GetEffectiveZ() const;

    // The node's own transform relative to its parent.
    virtual Transform2D GetTransform() const { return {}; }
    // Transform to the space of the enclosing layer (world space for the world layer). Kept
    // between calls along chains of Node2D, whose setters tell when it goes stale.
    Transform2D GetGlobalTransform() const;
    // Layer number of the enclosing CanvasLayer; 0 for the world.
    int GetCanvasLayerIndex() const;
    const CanvasLayer* GetCanvasLayer() const;

    // Draws in canvas pixels; `toCanvas` maps this item's local space onto the canvas.
    virtual void Draw(Canvas& /*canvas*/, const Transform2D& /*toCanvas*/) {}

    // Emitted when the item's own visible flag changes (containers re-lay out their children).
    Signal<> visibilityChanged;

private:
    Color modulate_;
    Color selfModulate_;
    int zIndex_ = 0;
    bool zAsRelative_ = true;
    bool visible_ = true;
    // Last, so that a Node2D's own transform follows it.
    mutable Transform2D globalTransform_;
};

}  // namespace engine
