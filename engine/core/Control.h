#pragma once

#include "engine/core/CanvasItem.h"
#include "engine/core/InputEvent.h"
#include "engine/core/Rect2.h"
#include "engine/core/Signal.h"

namespace engine {

class Container;
class GuiInput;

// A rectangle of the user interface. Each side sits at an anchor (0..1 of the parent control's
// size, or of the 1050 x 600 canvas when the parent is no control) plus an offset in pixels;
// with the default anchors (all 0) the offsets are simply the rectangle. The size never drops
// below the minimum size (the custom one or what the content needs). Inside a Container the
// container places the control. GuiInput sends mouse events to the topmost control under the
// pointer that does not ignore the mouse.
class Control : public CanvasItem {
public:
    // Stop: takes mouse events, the game does not see them. Pass: gets them, and what it does
    // not handle goes on to the parent control. Ignore: invisible to the mouse (its children
    // are not).
    enum class MouseFilter { Stop, Pass, Ignore };
    enum class Side { Left, Top, Right, Bottom };

    static constexpr Vector2 kCanvasSize{1050.0f, 600.0f};

    Control();
    explicit Control(std::string name);

    float GetAnchor(Side side) const { return anchors_[Index(side)]; }
    // Moves the side with the anchor; the offset stays.
    void SetAnchor(Side side, float anchor) { anchors_[Index(side)] = anchor; }
    float GetOffset(Side side) const { return offsets_[Index(side)]; }
    void SetOffset(Side side, float offset) { offsets_[Index(side)] = offset; }
    // Anchors 0, 0, 1, 1 and offsets 0: the control covers its parent.
    void SetAnchorsFullRect();

    // Relative to the parent control; position and size keep each other.
    Rect2 GetRect() const;
    Vector2 GetPosition() const { return GetRect().position; }
    Vector2 GetSize() const { return GetRect().size; }
    void SetPosition(Vector2 position);
    void SetSize(Vector2 size);
    void SetRect(const Rect2& rect);
    Vector2 GetScale() const { return scale_; }
    void SetScale(Vector2 scale) { scale_ = scale; }
    // In the space of the enclosing canvas layer (world space for controls in the world).
    Vector2 GetGlobalPosition() const { return GetGlobalTransform().origin; }
    void SetGlobalPosition(Vector2 position);
    Rect2 GetGlobalRect() const;
    // Local space to canvas pixels: the layer's offset, or the camera for controls in the world.
    Transform2D GetScreenTransform() const;
    Transform2D GetTransform() const override;

    Vector2 GetCustomMinimumSize() const { return customMinimumSize_; }
    void SetCustomMinimumSize(Vector2 size);
    // The larger of the custom minimum and what the content needs, per axis.
    Vector2 GetMinimumSize() const;

    MouseFilter GetMouseFilter() const { return mouseFilter_; }
    void SetMouseFilter(MouseFilter filter) { mouseFilter_ = filter; }
    bool IsHovered() const { return hovered_; }
    // Children are drawn and clicked only inside this control's rectangle.
    void SetClipContents(bool clip) { clipContents_ = clip; }
    bool IsClippingContents() const { return clipContents_; }
    bool HasPoint(Vector2 local) const { return Rect2({}, GetSize()).HasPoint(local); }

    // Clips to the clipping ancestors, then draws the control itself (DrawControl).
    void Draw(Canvas& canvas, const Transform2D& toCanvas) final;

    Signal<> mouseEntered;
    Signal<> mouseExited;

protected:
    // A mouse event in this control's local coordinates; returns true when it used the event.
    virtual bool GuiInput(const InputEvent& /*event*/) { return false; }
    // The mouse buttons the control reacts to; it never takes the others, which go on to the
    // game (a right click over a button still reaches the action map).
    virtual bool TakesButton(MouseButton button) const { return button == MouseButton::Left; }
    virtual void DrawControl(Canvas& /*canvas*/, const Transform2D& /*toCanvas*/) {}
    virtual Vector2 GetContentMinimumSize() const { return {}; }
    // Content that changes the minimum size calls this so a parent container lays out again.
    void MinimumSizeChanged();

private:
    friend class Container;
    friend class engine::GuiInput;

    static constexpr int Index(Side side) { return static_cast<int>(side); }
    Container* GetParentContainer() const;
    Vector2 GetParentSize() const;
    // The clipping ancestors' rectangles on the canvas, intersected; false when there is none.
    bool FindClip(Rect2& clip) const;

    float anchors_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float offsets_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    Vector2 scale_{1.0f, 1.0f};
    Vector2 customMinimumSize_;
    MouseFilter mouseFilter_ = MouseFilter::Stop;
    bool hovered_ = false;
    bool clipContents_ = false;
};

}  // namespace engine
