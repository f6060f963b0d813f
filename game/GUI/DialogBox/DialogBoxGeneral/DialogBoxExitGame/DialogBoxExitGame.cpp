/*
 * Asks whether to quit: one button ends the run through the scene tree, the other goes through the
 * base class's Close, which signals the opener and frees the dialog.
 */
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"

#include "engine/core/SceneTree.h"
#include "game/GUI/DialogBox/DialogPanel/DialogPanel.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"

namespace {

constexpr engine::Vector2 kSize{380.0f, 240.0f};

}  // namespace

DialogBoxExitGame::DialogBoxExitGame() : DialogBox("DialogBoxExitGame") {
    auto* panel = CreateChild<DialogPanel>("Panel", "Quit the game?", kSize);
    LabelledButton(panel->GetBody(), "TrueButton", "Quit")
        ->pressed.Connect(this, &DialogBoxExitGame::TrueButtonPressed);
    LabelledButton(panel->GetBody(), "FalseButton", "Cancel")
        ->pressed.Connect(this, &DialogBoxExitGame::FalseButtonPressed);
}

void DialogBoxExitGame::TrueButtonPressed() {
    // Outside a tree there is nothing to quit, so the press does nothing.
    if (engine::SceneTree* tree = GetTree())
        tree->Quit();
}

void DialogBoxExitGame::FalseButtonPressed() {
    Close();
}
