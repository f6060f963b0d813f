#pragma once

#include <string>

#include "engine/core/Label.h"
#include "engine/core/Task.h"
#include "game/GUI/Button/ParseTextureButton/ParseTextureButton.h"

// The labelled button of the battle and the menus: its text in a label with a 10 px margin on
// each side, and a click sound when pressed.
class MainButton : public ParseTextureButton {
public:
    static constexpr const char* kClickSound = "Assets/Audio/Effect/GUI/Button/ButtonClick.ogg";
    static constexpr const char* kDefaultText = "Test";
    static constexpr float kMargin = 10.0f;
    // The label is laid out once the button has its final size.
    static constexpr double kLayoutDelay = 0.01;

    explicit MainButton(std::string name = "MainButton");

    std::string text = kDefaultText;

    engine::Label* GetTextLabel() const { return textLabel_; }
    void ButtonPressed();

protected:
    void Ready() override;

private:
    engine::Task Layout();

    engine::Label* textLabel_ = nullptr;
};
