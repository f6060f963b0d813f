#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Vector2.h"

namespace engine {

class SceneTree;

// Device state and the action map. The tree feeds it every event the GUI did not take.
//
// Keys go by their SDL names ("W", "Left", "F1"), matched exactly. An action is held while
// any of its bound keys or mouse buttons is held. Default actions:
//   "Press" left mouse button, "Release" right mouse button, "Debug" F1, "DebugClear" F2,
//   "P1Up" "P1Down" "P1Left" "P1Right"   W S A D,
//   "P2Up" "P2Down" "P2Left" "P2Right"   Up Down Left Right,
//   "P3Up" "P3Down" "P3Left" "P3Right"   I K J L.
// "Just pressed" and "just released" hold for the frame in which the press or release was
// applied, so a press and a release inside one frame still reads as one just-pressed frame.
// Unknown actions read as not pressed.
class Input {
public:
    Input();

    // Called once per frame before the frame's events are applied.
    void BeginFrame(std::uint64_t frame) { frame_ = frame; }
    void Apply(const InputEvent& event);

    bool IsKeyPressed(std::string_view key) const;
    bool IsMouseButtonPressed(MouseButton button) const;
    // In canvas pixels.
    Vector2 GetMousePosition() const { return mousePosition_; }
    // In world space, through the tree's current camera.
    Vector2 GetGlobalMousePosition(const SceneTree& tree) const;

    bool IsActionPressed(std::string_view action) const;
    bool IsActionJustPressed(std::string_view action) const;
    bool IsActionJustReleased(std::string_view action) const;

    // Adding an action that exists keeps its bindings; binding to a missing action adds it.
    void AddAction(std::string_view action);
    void BindKey(std::string_view action, std::string_view key);
    void BindMouseButton(std::string_view action, MouseButton button);
    // Drops every binding of the action, for rebinding it from scratch.
    void ClearBindings(std::string_view action);

private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    struct ButtonState {
        bool down = false;
        std::uint64_t pressedFrame = kNever;
        std::uint64_t releasedFrame = kNever;
        // Stamps the frame of a change; the same state again changes nothing.
        void Set(bool held, std::uint64_t frame);
    };
    struct Action {
        std::vector<std::string> keys;
        std::vector<MouseButton> buttons;
        ButtonState state;
    };

    void ApplyKey(const std::string& key, bool down);
    void ApplyMouseButton(MouseButton button, bool down);
    void RefreshAction(Action& action);
    bool IsHeld(const Action& action) const;
    const Action* FindAction(std::string_view name) const;
    Action& GetOrAddAction(std::string_view name);

    std::map<std::string, bool, std::less<>> keys_;
    std::array<bool, 3> mouseButtons_{};
    Vector2 mousePosition_;
    std::map<std::string, Action, std::less<>> actions_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
