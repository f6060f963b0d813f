#pragma once

#include <cstdint>

#include "engine/core/InputEvent.h"
#include "engine/core/Vector2.h"

namespace engine {

// Device state and the action map. The tree feeds it every event the GUI did not take.
class Input {
public:
    // Called once per frame before the frame's events are applied.
    void BeginFrame(std::uint64_t frame) { frame_ = frame; }
    void Apply(const InputEvent& event) {
        if (event.type == InputEvent::Type::MouseMotion) mousePosition_ = event.position;
    }
    Vector2 GetMousePosition() const { return mousePosition_; }

private:
    std::uint64_t frame_ = 0;
    Vector2 mousePosition_;
};

}  // namespace engine
