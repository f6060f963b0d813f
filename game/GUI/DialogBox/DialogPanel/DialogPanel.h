#pragma once

#include <string>

#include "engine/core/Label.h"
#include "engine/core/Panel.h"
#include "engine/core/VBoxContainer.h"

// The framed background of a dialog with its title on top, centred on its parent's origin, so
// a dialog placed at (525, 300) sits in the middle of the canvas. Controls go into the body,
// a column under the title.
class DialogPanel : public engine::Panel {
public:
    static constexpr float kMargin = 24.0f;
    static constexpr float kTitleHeight = 48.0f;
    static constexpr int kTitleFontSize = 26;
    static constexpr float kRowHeight = 32.0f;

    DialogPanel(std::string name, std::string title, engine::Vector2 size);

    engine::VBoxContainer& GetBody() { return *body_; }
    // A line of text in the body.
    engine::Label* AddText(std::string name, std::string text);

private:
    engine::VBoxContainer* body_ = nullptr;
};
