/*
 * Gives the shared options dialog a title and a size, and adds no buttons.
 */
#include "game/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"

namespace {

constexpr engine::Vector2 kSize{440.0f, 310.0f};

}  // namespace

MenuDialogMainMenu::MenuDialogMainMenu() : MenuDialogBase("MenuDialogMainMenu", "Options", kSize) {}
