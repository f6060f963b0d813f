/*
 * Turns left-button events into a held state, a toggle state and signals. GuiInput records the
 * press and hands its release to Release, which emits in a fixed order; GetDrawMode derives the
 * look from the same flags.
 */
#include "engine/core/BaseButton.h"

namespace engine {

BaseButton::BaseButton() : BaseButton(std::string{}) {}

BaseButton::BaseButton(std::string name) : Control(std::move(name)) {
    // Leaving the tree drops a press in progress, so a later release does not count as a click.
    treeExiting.Connect([this] { heldDown_ = false; });
}

void BaseButton::SetDisabled(bool disabled) {
    disabled_ = disabled;
    if (disabled) heldDown_ = false;
}

void BaseButton::SetPressed(bool pressed) {
    if (!toggleMode_ || pressed_ == pressed) return;
    pressed_ = pressed;
    toggled.Emit(pressed_);
}

BaseButton::DrawMode BaseButton::GetDrawMode() const {
    if (disabled_) return DrawMode::Disabled;
    if ((heldDown_ && pointerInside_) || pressed_) return DrawMode::Pressed;
    if (IsHovered()) return DrawMode::Hover;
    return DrawMode::Normal;
}

bool BaseButton::GuiInput(const InputEvent& event) {
    if (disabled_) return true;
    if (event.type == InputEvent::Type::MouseMotion) {
        pointerInside_ = HasPoint(event.position);
        return false;
    }
    if (event.type != InputEvent::Type::MouseButton || event.button != MouseButton::Left) {
        return false;
    }
    if (event.down) {
        heldDown_ = true;
        // The press may arrive without a motion event before it, so the flag is set here as well.
        pointerInside_ = true;
        buttonDown.Emit();
    } else if (heldDown_) {
        Release(HasPoint(event.position));
    }
    return true;
}

void BaseButton::Release(bool inside) {
    heldDown_ = false;
    buttonUp.Emit();
    // Read after buttonUp has been emitted, since a handler of that signal may have disabled the
    // button.
    if (!inside || disabled_) return;
    if (toggleMode_) SetPressed(!pressed_);
    pressed.Emit();
}

}  // namespace engine
