#pragma once

#include <string>

#include "engine/core/Control.h"
#include "engine/core/Signal.h"

// The options dialog in its battle and main-menu forms. Its opener pauses the game and
// resumes it on close.
class MenuDialogBase : public engine::Control {
public:
    explicit MenuDialogBase(std::string name = "MenuDialogBase")
        : engine::Control(std::move(name)) {}

    engine::Signal<> close;
};
