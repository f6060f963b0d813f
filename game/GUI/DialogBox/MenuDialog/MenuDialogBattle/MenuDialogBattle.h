#pragma once

#include <string_view>

#include "game/GUI/DialogBox/MenuDialog/MenuDialogBase/MenuDialogBase.h"

// The pause menu of the battle: the options, and the ways to restart or leave the battle.
class MenuDialogBattle : public MenuDialogBase {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle";
    static constexpr std::string_view kMainMenuScene = "Scene/MainMenu/MainMenu";

    MenuDialogBattle();

    void HandbookButtonPressed();
    void RestartButtonPressed();
    void MainMenuButtonPressed();
};
