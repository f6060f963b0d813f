/*
 * Derives a control's rectangle on demand from anchors, offsets and minimum size instead of
 * storing it. GetRect is the base: position, size, transforms and clip rectangles are all worked
 * out from it, after a parent container has had its chance to sort. The setters run the other way,
 * solving for offsets while the anchors stay put. Whatever may alter a container's layout goes
 * through MinimumSizeChanged, which queues a sort there.
 */
#include "engine/core/Control.h"

#include <algorithm>
#include <iterator>

#include "engine/core/CanvasLayer.h"
#include "engine/core/Container.h"
#include "engine/core/SceneTree.h"

namespace engine {

namespace {

// Skips parents that are neither canvas items nor layers. A canvas layer ends the walk with the
// identity, because global coordinates are relative to the enclosing layer.
Transform2D ParentGlobalTransform(const Node* node) {
    for (const Node* p = node->GetParent(); p; p = p->GetParent()) {
        if (p->IsCanvasLayer()) return {};
        if (p->IsCanvasItem()) return static_cast<const CanvasItem*>(p)->GetGlobalTransform();
    }
    return {};
}

Rect2 Intersection(const Rect2& a, const Rect2& b) {
    const Vector2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    const Vector2 hi{std::min(a.End().x, b.End().x), std::min(a.End().y, b.End().y)};
    // Rectangles that do not meet get size zero, not a negative one: x spans 0..10 and 20..30 give
    // lo 20, hi 10, width 0.
    return {lo, {std::max(hi.x - lo.x, 0.0f), std::max(hi.y - lo.y, 0.0f)}};
}

}  // namespace

Control::Control() : Control(std::string{}) {}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    // A container lays out again whenever one of its children comes, goes, shows or hides.
    treeEntered.Connect([this] { MinimumSizeChanged(); });
    treeExiting.Connect([this] {
        // No mouseExited here. GuiInput::SetHovered emits it only while this flag is set, so
        // moving the pointer on later stays silent too.
        hovered_ = false;
        MinimumSizeChanged();
    });
    visibilityChanged.Connect([this] { MinimumSizeChanged(); });
}

void Control::SetAnchorsFullRect() {
    for (int i = 0; i < 4; ++i) offsets_[i] = 0.0f;
    anchors_[Index(Side::Left)] = anchors_[Index(Side::Top)] = 0.0f;
    anchors_[Index(Side::Right)] = anchors_[Index(Side::Bottom)] = 1.0f;
}

Container* Control::GetParentContainer() const { return dynamic_cast<Container*>(GetParent()); }

Vector2 Control::GetParentSize() const {
    if (auto parent = dynamic_cast<const Control*>(GetParent())) return parent->GetSize();
    return kCanvasSize;
}

Rect2 Control::GetRect() const {
    if (Container* container = GetParentContainer()) container->EnsureSorted();
    // With all anchors 0 the parent's size would be multiplied away, so the lookup, which can
    // climb through every ancestor's GetRect, is skipped.
    const bool anchored = std::any_of(std::begin(anchors_), std::end(anchors_),
                                      [](float anchor) { return anchor != 0.0f; });
    const Vector2 parent = anchored ? GetParentSize() : Vector2{};
    const Vector2 begin{parent.x * anchors_[0] + offsets_[0], parent.y * anchors_[1] + offsets_[1]};
    const Vector2 end{parent.x * anchors_[2] + offsets_[2], parent.y * anchors_[3] + offsets_[3]};
    const Vector2 minimum = GetMinimumSize();
    // The minimum pushes the right and bottom sides out; begin stays. Offsets 10 and 30 with
    // minimum width 50 give x 10, width 50.
    return {begin, {std::max(end.x - begin.x, minimum.x), std::max(end.y - begin.y, minimum.y)}};
}

// Inverse of GetRect for the current parent size. A right side at 180 in a 200 wide parent with
// anchor 1 stores offset -20, so it keeps that distance when the parent grows.
void Control::SetRect(const Rect2& rect) {
    const Vector2 parent = GetParentSize();
    offsets_[0] = rect.position.x - parent.x * anchors_[0];
    offsets_[1] = rect.position.y - parent.y * anchors_[1];
    offsets_[2] = rect.End().x - parent.x * anchors_[2];
    offsets_[3] = rect.End().y - parent.y * anchors_[3];
}

// GetSize is already raised to the minimum, so a move writes the enlarged size into the offsets.
void Control::SetPosition(Vector2 position) { SetRect({position, GetSize()}); }

void Control::SetSize(Vector2 size) { SetRect({GetPosition(), size}); }

void Control::SetGlobalPosition(Vector2 position) {
    SetPosition(ParentGlobalTransform(this).AffineInverse().Xform(position));
}

Rect2 Control::GetGlobalRect() const {
    return GetGlobalTransform().XformRect(Rect2({}, GetSize()));
}

Transform2D Control::GetScreenTransform() const {
    Transform2D base;
    if (const CanvasLayer* layer = GetCanvasLayer()) {
        base = layer->GetTransform();
    } else if (const SceneTree* tree = GetTree()) {
        base = tree->GetCanvasTransform();
    }
    return base * GetGlobalTransform();
}

Transform2D Control::GetTransform() const {
    return {{scale_.x, 0.0f}, {0.0f, scale_.y}, GetPosition()};
}

void Control::SetCustomMinimumSize(Vector2 size) {
    if (customMinimumSize_ == size) return;
    customMinimumSize_ = size;
    MinimumSizeChanged();
}

Vector2 Control::GetMinimumSize() const {
    const Vector2 content = GetContentMinimumSize();
    return {std::max(customMinimumSize_.x, content.x), std::max(customMinimumSize_.y, content.y)};
}

void Control::MinimumSizeChanged() {
    if (Container* container = GetParentContainer()) container->QueueSort();
}

// Starts at the parent, so a control's own clip flag does not cut its own drawing. `clip` is
// written only when the result is true.
bool Control::FindClip(Rect2& clip) const {
    bool found = false;
    for (const Node* p = GetParent(); p && !dynamic_cast<const CanvasLayer*>(p);
         p = p->GetParent()) {
        auto control = dynamic_cast<const Control*>(p);
        if (!control || !control->clipContents_) continue;
        const Rect2 rect = control->GetScreenTransform().XformRect(Rect2({}, control->GetSize()));
        clip = found ? Intersection(clip, rect) : rect;
        found = true;
    }
    return found;
}

void Control::Draw(Canvas& canvas, const Transform2D& toCanvas) {
    Rect2 clip;
    const bool clipped = FindClip(clip);
    if (clipped) canvas.PushClip(clip);
    DrawControl(canvas, toCanvas);
    if (clipped) canvas.PopClip();
}

}  // namespace engine
