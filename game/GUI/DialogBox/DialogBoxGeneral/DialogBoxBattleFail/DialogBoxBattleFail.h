#pragma once

#include <string_view>

#include "game/GUI/DialogBox/DialogBox.h"

// The defeat: try the battle again or go back to the level choice. It has no way to close;
// only a scene change ends it.
class DialogBoxBattleFail : public DialogBox {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail";
    static constexpr std::string_view kLevelChooseScene = "Scene/LevelChoose/LevelChooseScene";

    DialogBoxBattleFail();

    void RestartButtonPressed();
    void BackButtonPressed();
};
