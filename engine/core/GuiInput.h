#pragma once

#include "engine/core/InputEvent.h"

namespace engine {

class Node;

// Routes mouse events to UI controls (hover, press, release). A control that takes an event
// keeps it from the game's action map.
class GuiInput {
public:
    // Returns true when a control took the event.
    bool HandleEvent(Node* /*root*/, const InputEvent& /*event*/) { return false; }
};

}  // namespace engine
