#pragma once

#include <string_view>

#include "game/GUI/DialogBox/MenuDialog/MenuDialogBase/MenuDialogBase.h"

// The options dialog of the main menu.
class MenuDialogMainMenu : public MenuDialogBase {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu";

    MenuDialogMainMenu();
};
