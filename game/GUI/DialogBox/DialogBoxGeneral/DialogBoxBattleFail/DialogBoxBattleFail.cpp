/*
 * Builds the defeat dialog, a titled panel with a line of text and two buttons, and sends each
 * press to Global as a reload or a change of scene. Neither handler calls Close, so these ways out
 * do not emit the close signal.
 */
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail.h"

#include <string>

#include "game/GUI/DialogBox/DialogPanel/DialogPanel.h"
#include "game/GUI/DialogBox/LabelledButton/LabelledButton.h"
#include "game/Global/Global.h"

namespace {

constexpr engine::Vector2 kSize{420.0f, 260.0f};

}  // namespace

DialogBoxBattleFail::DialogBoxBattleFail() : DialogBox("DialogBoxBattleFail") {
    auto* panel = CreateChild<DialogPanel>("Panel", "The zombies ate your brains!", kSize);
    panel->AddText("InformationLabel", "The battle is lost.");
    LabelledButton(panel->GetBody(), "RestartButton", "Restart")
        ->pressed.Connect(this, &DialogBoxBattleFail::RestartButtonPressed);
    LabelledButton(panel->GetBody(), "BackButton", "Level choice")
        ->pressed.Connect(this, &DialogBoxBattleFail::BackButtonPressed);
}

void DialogBoxBattleFail::RestartButtonPressed() {
    Global::Get().SceneReload();
}

void DialogBoxBattleFail::BackButtonPressed() {
    // The constant is a string_view, so an owned string is made for the call.
    Global::Get().SceneChange(std::string(kLevelChooseScene));
}
