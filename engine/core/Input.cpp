/*
 * Keeps the held state of keys and mouse buttons and derives the state of named actions from it.
 * Apply updates the device state, and a change there refreshes the actions bound to that key or
 * button. An action that flips is stamped with the current frame number, which the just-pressed
 * and just-released queries compare with frame_. BeginFrame therefore has to come before the
 * frame's events, or they would carry the previous frame's stamp.
 */
#include "engine/core/Input.h"

#include <algorithm>

#include "engine/core/SceneTree.h"

namespace engine {

namespace {

// The enumerators run from 0 to 2 and index the three-element mouseButtons_; another button needs
// a larger array.
std::size_t ButtonIndex(MouseButton button) {
    return static_cast<std::size_t>(button);
}

}  // namespace

void Input::ButtonState::Set(bool held, std::uint64_t frame) {
    if (held == down)
        return;
    // Only the stamp of the new state moves. A press and a release both in frame 7 leave both
    // stamps at 7, so both "just" queries are true while down is false.
    down = held;
    (held ? pressedFrame : releasedFrame) = frame;
}

Input::Input() {
    BindMouseButton("Press", MouseButton::Left);
    BindMouseButton("Release", MouseButton::Right);
    const char* const defaultKeys[][2] = {
        {"Debug", "F1"},    {"DebugClear", "F2"}, {"P1Up", "W"},  {"P1Down", "S"},
        {"P1Left", "A"},    {"P1Right", "D"},     {"P2Up", "Up"}, {"P2Down", "Down"},
        {"P2Left", "Left"}, {"P2Right", "Right"}, {"P3Up", "I"},  {"P3Down", "K"},
        {"P3Left", "J"},    {"P3Right", "L"}};
    for (const auto& [action, key] : defaultKeys)
        BindKey(action, key);
}

void Input::Apply(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseMotion:
            mousePosition_ = event.position;
            break;
        case InputEvent::Type::MouseButton:
            // A click carries its own position, so the pointer is right even without a motion
            // event before it.
            mousePosition_ = event.position;
            ApplyMouseButton(event.button, event.down);
            break;
        case InputEvent::Type::Key:
            ApplyKey(event.key, event.down);
            break;
    }
}

void Input::ApplyKey(const std::string& key, bool down) {
    auto it = keys_.find(key);
    // A key not seen before starts as up, so its first down counts as a change and a stray up does
    // not.
    if (it == keys_.end())
        it = keys_.emplace(key, false).first;
    // Key repeat sends more downs for a held key; they change nothing.
    if (it->second == down)
        return;
    // Stored before the refresh, because IsHeld reads keys_ again.
    it->second = down;
    for (auto& [name, action] : actions_) {
        if (std::find(action.keys.begin(), action.keys.end(), key) != action.keys.end()) {
            RefreshAction(action);
        }
    }
}

void Input::ApplyMouseButton(MouseButton button, bool down) {
    bool& held = mouseButtons_[ButtonIndex(button)];
    if (held == down)
        return;
    held = down;
    for (auto& [name, action] : actions_) {
        if (std::find(action.buttons.begin(), action.buttons.end(), button) !=
            action.buttons.end()) {
            RefreshAction(action);
        }
    }
}

// Recomputed from the full set of bindings, not from the event: with W and Up bound to one action
// and both held, releasing W leaves it down and stamps nothing.
void Input::RefreshAction(Action& action) {
    action.state.Set(IsHeld(action), frame_);
}

bool Input::IsHeld(const Action& action) const {
    return std::any_of(action.keys.begin(), action.keys.end(),
                       [this](const std::string& key) { return IsKeyPressed(key); }) ||
           std::any_of(action.buttons.begin(), action.buttons.end(),
                       [this](MouseButton button) { return IsMouseButtonPressed(button); });
}

bool Input::IsKeyPressed(std::string_view key) const {
    auto it = keys_.find(key);
    return it != keys_.end() && it->second;
}

bool Input::IsMouseButtonPressed(MouseButton button) const {
    return mouseButtons_[ButtonIndex(button)];
}

Vector2 Input::GetGlobalMousePosition(const SceneTree& tree) const {
    // The canvas transform takes world to canvas, so its inverse takes the pointer back. If it
    // shifts by (100, 0), a pointer at (150, 20) is (50, 20) in the world.
    return tree.GetCanvasTransform().AffineInverse().Xform(mousePosition_);
}

bool Input::IsActionPressed(std::string_view action) const {
    const Action* found = FindAction(action);
    return found && found->state.down;
}

bool Input::IsActionJustPressed(std::string_view action) const {
    const Action* found = FindAction(action);
    // An action never pressed holds kNever, which keeps it from matching frame 0.
    return found && found->state.pressedFrame == frame_;
}

bool Input::IsActionJustReleased(std::string_view action) const {
    const Action* found = FindAction(action);
    return found && found->state.releasedFrame == frame_;
}

void Input::AddAction(std::string_view action) {
    GetOrAddAction(action);
}

void Input::BindKey(std::string_view action, std::string_view key) {
    Action& target = GetOrAddAction(action);
    if (std::find(target.keys.begin(), target.keys.end(), key) == target.keys.end()) {
        target.keys.emplace_back(key);
    }
    // Binding a key that is already held presses the action at once, stamped with the current
    // frame.
    RefreshAction(target);
}

void Input::BindMouseButton(std::string_view action, MouseButton button) {
    Action& target = GetOrAddAction(action);
    if (std::find(target.buttons.begin(), target.buttons.end(), button) == target.buttons.end()) {
        target.buttons.push_back(button);
    }
    RefreshAction(target);
}

void Input::ClearBindings(std::string_view action) {
    auto it = actions_.find(action);
    if (it == actions_.end())
        return;
    it->second.keys.clear();
    it->second.buttons.clear();
    // With no bindings left IsHeld is false, so an action that was held reads as just released in
    // this frame.
    RefreshAction(it->second);
}

const Input::Action* Input::FindAction(std::string_view name) const {
    auto it = actions_.find(name);
    return it != actions_.end() ? &it->second : nullptr;
}

Input::Action& Input::GetOrAddAction(std::string_view name) {
    auto it = actions_.find(name);
    if (it == actions_.end())
        it = actions_.emplace(std::string(name), Action{}).first;
    // References to std::map elements stay valid when other actions are added.
    return it->second;
}

}  // namespace engine
