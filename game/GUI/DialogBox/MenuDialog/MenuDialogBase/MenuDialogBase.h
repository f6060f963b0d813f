#pragma once

#include <string>

#include "engine/core/BaseButton.h"
#include "engine/core/CheckBox.h"
#include "engine/core/Control.h"
#include "engine/core/HSlider.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/VBoxContainer.h"

// The options dialog: music and effect volumes, full screen and keep-aspect scaling, and the
// way back. It keeps processing while the tree is paused. A moment after it opens it shows
// the current settings; volumes are written only when a slider drag ends on a new value.
class MenuDialogBase : public engine::Control {
public:
    static constexpr const char* kClickSound = "Assets/Audio/Effect/GUI/Button/ButtonClick.ogg";
    static constexpr const char* kOpenSound = "Assets/Audio/Effect/GUI/Button/GraveButton.ogg";
    static constexpr double kSettingsDelay = 0.1;

    // Emitted once, by the back button, before the dialog frees itself.
    void Close();
    bool IsClosing() const { return closing_; }

    void SliderPressed();
    void MusicValumChange(bool valueChanged);
    void SfxValumChange(bool valueChanged);
    void FullScreenCheckBoxPressed();
    void _3DAccelerationCheckBoxPressed();

    engine::Signal<> close;

protected:
    MenuDialogBase(std::string name, std::string title, engine::Vector2 size);

    // Where the forms put their own buttons, above the back button.
    engine::VBoxContainer& GetActions() { return *actions_; }
    void Ready() override;

private:
    static void PlayClick();

    engine::HSlider* AddVolumeRow(engine::VBoxContainer& body, const std::string& name,
                                  const std::string& text);
    engine::CheckBox* AddCheckBox(engine::VBoxContainer& body, std::string name, std::string text);
    engine::Task TakeSettings();

    engine::HSlider* musicSlider_ = nullptr;
    engine::HSlider* sfxSlider_ = nullptr;
    engine::CheckBox* fullScreenCheckBox_ = nullptr;
    engine::CheckBox* keepAspectCheckBox_ = nullptr;
    engine::VBoxContainer* actions_ = nullptr;
    bool closing_ = false;
};
