#pragma once

#include "engine/core/InputEvent.h"
#include "engine/core/NodeRef.h"
#include "engine/core/Transform2D.h"

namespace engine {

class Control;
class Node;

// Routes mouse events to UI controls. The control under the pointer is the topmost one that
// is visible, can process (a paused battle's buttons are dead, an always-processing dialog's
// are not), does not ignore the mouse and is not clipped away; topmost means drawn last
// (higher canvas layer, then higher z, then later in the tree). Every mouse event moves the
// hover (mouseExited, then mouseEntered). A button press goes to that control and captures
// it: the following events go to it until the buttons are up. A control with the Stop filter,
// or one that used the event, takes it from the game; motion is never taken, the game still
// follows the pointer. A control takes only the buttons it reacts to (Control::TakesButton);
// the others pass it by, captured or not.
class GuiInput {
public:
    // Returns true when a control took the event.
    bool HandleEvent(Node* root, const InputEvent& event);
    Control* GetHoveredControl() const;

private:
    Control* FindControlAt(Node* root, Vector2 pointer);
    void Visit(Node* node, Transform2D toCanvas, Vector2 pointer);
    void Consider(Control& control);
    void SetHovered(Control* control);
    Control* GetLiveCapture();
    bool HandleButton(const InputEvent& event, Control* target);
    // Offers the event to the control and, while it passes, to its parent controls; true when
    // one took it (a press then captures that one).
    bool Dispatch(Control* target, const InputEvent& event);
    static bool Send(Control& control, const InputEvent& event);

    NodeRef<Control> hovered_;
    NodeRef<Control> captured_;
    unsigned buttonsDown_ = 0;
    // The best hit of the running search and its drawing order.
    Control* best_ = nullptr;
    int bestLayer_ = 0;
    int bestZ_ = 0;
};

}  // namespace engine
