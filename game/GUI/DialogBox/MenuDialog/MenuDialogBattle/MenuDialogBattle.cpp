/*
 * Adds the battle's own buttons to the shared options dialog and turns two of them into scene
 * changes through Global: a reload, or a move to the main menu. Those two do not call Close, so
 * the close signal is left to the back button.
 */
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"

#include <string>

#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/Global/Global.h"

namespace {

constexpr engine::Vector2 kSize{440.0f, 500.0f};

}  // namespace

MenuDialogBattle::MenuDialogBattle() : MenuDialogBase("MenuDialogBattle", "Paused", kSize) {
    // The base constructor has already run, so the column exists and can be filled here.
    engine::VBoxContainer& actions = GetActions();
    LabelledButton(actions, "HandbookButton", "Handbook")
        ->pressed.Connect(this, &MenuDialogBattle::HandbookButtonPressed);
    LabelledButton(actions, "RestartButton", "Restart")
        ->pressed.Connect(this, &MenuDialogBattle::RestartButtonPressed);
    LabelledButton(actions, "MainMenuButton", "Main menu")
        ->pressed.Connect(this, &MenuDialogBattle::MainMenuButtonPressed);
}

void MenuDialogBattle::HandbookButtonPressed() {}

void MenuDialogBattle::RestartButtonPressed() {
    Global::Get().SceneReload();
}

void MenuDialogBattle::MainMenuButtonPressed() {
    Global::Get().SceneChange(std::string(kMainMenuScene));
}
