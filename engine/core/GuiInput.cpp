/*
 * Routes pointer events to controls. Each event first searches the tree for the topmost control
 * under the pointer and updates the hover; motion then goes to the capturing control, while
 * buttons go to the capture or, without one, climb from the target through its parents. A press
 * that a control takes starts the capture, which lasts until the buttons it tracks are up or the
 * control can no longer receive input.
 */
#include "engine/core/GuiInput.h"

#include "engine/core/CanvasLayer.h"
#include "engine/core/Control.h"
#include "engine/core/SceneTree.h"

namespace engine {

namespace {

unsigned ButtonBit(MouseButton button) { return 1u << static_cast<unsigned>(button); }

// The nearest parent control that hears what a passing control leaves.
Control* PassParent(const Control& control) {
    // The loop ends at the first parent that is not a Control, so a plain node in between cuts the
    // chain.
    for (Node* p = control.GetParent(); auto parent = dynamic_cast<Control*>(p);
         p = p->GetParent()) {
        if (parent->GetMouseFilter() != Control::MouseFilter::Ignore && parent->CanProcess()) {
            return parent;
        }
    }
    return nullptr;
}

}  // namespace

Control* GuiInput::GetHoveredControl() const { return hovered_.Get(); }

// Motion returns false even when a captured control handled it, and without a capture it causes
// hover signals only.
bool GuiInput::HandleEvent(Node* root, const InputEvent& event) {
    if (event.type == InputEvent::Type::Key) return false;
    Control* target = FindControlAt(root, event.position);
    SetHovered(target);
    if (event.type == InputEvent::Type::MouseMotion) {
        if (Control* captured = GetLiveCapture()) Send(*captured, event);
        return false;
    }
    return HandleButton(event, target);
}

Control* GuiInput::FindControlAt(Node* root, Vector2 pointer) {
    best_ = nullptr;
    if (!root) return nullptr;
    const SceneTree* tree = root->GetTree();
    Visit(root, tree ? tree->GetCanvasTransform() : Transform2D{}, pointer);
    return best_;
}

// Carries each node's local-to-canvas transform down the tree the way drawing composes it:
// a canvas layer starts afresh, a canvas item adds its own, any other node passes it on.
// Casts are the cost here, so a canvas item is never tested for being a layer.
void GuiInput::Visit(Node* node, Transform2D toCanvas, Vector2 pointer) {
    if (auto item = dynamic_cast<CanvasItem*>(node)) {
        if (!item->IsVisible()) return;
        toCanvas = toCanvas * item->GetTransform();
        if (auto control = dynamic_cast<Control*>(item)) {
            const bool inside = control->HasPoint(toCanvas.AffineInverse().Xform(pointer));
            // Only a clipping control prunes its subtree; otherwise children may lie outside their
            // parent and must still be tested.
            if (!inside && control->IsClippingContents()) return;
            if (inside) Consider(*control);
        }
    } else if (auto layer = dynamic_cast<CanvasLayer*>(node)) {
        if (!layer->IsVisible()) return;
        const SceneTree* tree = node->GetTree();
        toCanvas = layer->GetCanvasTransform(tree ? tree->GetCanvasTransform() : Transform2D{});
    }
    node->ForEachChild([&](Node* child) { Visit(child, toCanvas, pointer); });
}

void GuiInput::Consider(Control& control) {
    // Rejected here rather than in Visit, so the children of an ignoring control are still
    // considered. Layer outranks z: layer 1 with z 0 beats layer 0 with z 5.
    if (control.GetMouseFilter() == Control::MouseFilter::Ignore || !control.CanProcess()) return;
    const int layer = control.GetCanvasLayerIndex();
    const int z = control.GetEffectiveZ();
    // Visited in tree order, so an equal drawing order means this one is drawn later.
    if (best_ && (layer < bestLayer_ || (layer == bestLayer_ && z < bestZ_))) return;
    best_ = &control;
    bestLayer_ = layer;
    bestZ_ = z;
}

void GuiInput::SetHovered(Control* control) {
    Control* previous = hovered_.Get();
    if (previous == control) return;
    // Replaced before the signals go out, so a handler that calls GetHoveredControl sees the new
    // control.
    hovered_ = NodeRef<Control>(control);
    if (previous && previous->hovered_) {
        previous->hovered_ = false;
        previous->mouseExited.Emit();
    }
    if (control) {
        control->hovered_ = true;
        control->mouseEntered.Emit();
    }
}

Control* GuiInput::GetLiveCapture() {
    Control* captured = captured_.Get();
    if (captured && captured->IsInsideTree() && captured->CanProcess() &&
        captured->IsVisibleInTree()) {
        return captured;
    }
    // The button mask goes with the capture, or stale bits would describe a control that no longer
    // holds it.
    captured_.Reset();
    buttonsDown_ = 0;
    return nullptr;
}

bool GuiInput::HandleButton(const InputEvent& event, Control* target) {
    if (Control* captured = GetLiveCapture()) {
        // A button the captured control does not take is left to the caller and does not touch the
        // mask.
        if (!captured->TakesButton(event.button)) return false;
        const unsigned bit = ButtonBit(event.button);
        buttonsDown_ = event.down ? buttonsDown_ | bit : buttonsDown_ & ~bit;
        // The capture ends with the last held button: after two presses, the first release leaves
        // one bit set and keeps it. It is dropped before Send, yet the control still receives this
        // release.
        if (buttonsDown_ == 0) captured_.Reset();
        Send(*captured, event);
        return true;
    }
    return Dispatch(target, event);
}

bool GuiInput::Dispatch(Control* target, const InputEvent& event) {
    for (Control* control = target; control;) {
        const NodeRef<Control> alive(control);
        const bool stops = control->GetMouseFilter() == Control::MouseFilter::Stop;
        // Send comes before `stops`, so a Stop control hears the event even though it ends the
        // walk either way. One that does not take this button lets it climb on.
        if (control->TakesButton(event.button) && (Send(*control, event) || stops)) {
            if (event.down) {
                captured_ = alive;
                buttonsDown_ = ButtonBit(event.button);
            }
            return true;
        }
        // The handler may have destroyed the control; `alive` is then empty and the walk ends.
        control = alive ? PassParent(*alive.Get()) : nullptr;
    }
    return false;
}

bool GuiInput::Send(Control& control, const InputEvent& event) {
    // Works on a copy, so the next control up the chain still starts from canvas coordinates.
    InputEvent local = event;
    local.position = control.GetScreenTransform().AffineInverse().Xform(event.position);
    return control.GuiInput(local);
}

}  // namespace engine
