#pragma once

#include "engine/core/Control.h"
#include "engine/core/Signal.h"

namespace engine {

// What every button shares. A left press on it emits buttonDown; the release emits buttonUp
// and, when the pointer is still over the button, pressed (a toggle button first flips and
// emits toggled). A press that ends outside does nothing more. A disabled button still takes
// the click from the game but does nothing. pressed comes last, so its handler may disable,
// hide or queue-free the button.
class BaseButton : public Control {
public:
    // How the button should look right now.
    enum class DrawMode { Normal, Hover, Pressed, Disabled };

    BaseButton();
    explicit BaseButton(std::string name);

    bool IsDisabled() const { return disabled_; }
    void SetDisabled(bool disabled);
    bool IsToggleMode() const { return toggleMode_; }
    void SetToggleMode(bool toggleMode) { toggleMode_ = toggleMode; }
    // The toggle state; emits toggled when it changes. Only toggle buttons stay pressed.
    bool IsPressed() const { return pressed_; }
    void SetPressed(bool pressed);
    DrawMode GetDrawMode() const;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> buttonDown;
    Signal<> buttonUp;

protected:
    bool GuiInput(const InputEvent& event) override;

private:
    void Release(bool inside);

    bool disabled_ = false;
    bool toggleMode_ = false;
    bool pressed_ = false;
    bool heldDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
