/*
 * Declares a two-button quit prompt whose handlers are public, so they can be called without a
 * button press.
 */
#pragma once

#include <string_view>

#include "game/GUI/DialogBox/DialogBox.h"

// Asks before the game quits.
class DialogBoxExitGame : public DialogBox {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame";

    DialogBoxExitGame();

    void TrueButtonPressed();
    void FalseButtonPressed();
};
