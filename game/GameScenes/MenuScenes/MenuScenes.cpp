/*
 * Registers the main menu, the level choice, the dialogs and the debuff button by path. Only
 * factories are stored, so a scene is made when its factory is called, not at registration.
 */
#include "game/GameScenes/MenuScenes/MenuScenes.h"

#include <memory>
#include <string>

#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxBattleFail/DialogBoxBattleFail.h"
#include "game/GUI/DialogBox/DialogBoxGeneral/DialogBoxExitGame/DialogBoxExitGame.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogBattle/MenuDialogBattle.h"
#include "game/GUI/DialogBox/MenuDialog/MenuDialogMainMenu/MenuDialogMainMenu.h"
#include "game/GUI/LevelChoose/FireNormalLevelChoose/FireNormalLevelChoose.h"
#include "game/GUI/LevelChoose/LevelOption/DebuffButton/DebuffButton.h"
#include "game/GUI/LevelChoose/ResourceListFile/ResourceListFile.h"
#include "game/GUI/MainMenu/MainMenu.h"
#include "game/GameServices/GameServices.h"

namespace {

// Fits types with a kScenePath and a constructor that needs no arguments.
template <class T>
void RegisterScene(engine::SceneRegistry& registry) {
    registry.Register(std::string(T::kScenePath), [] { return std::make_unique<T>(); });
}

// The levels on offer are data: a list of level cards.
std::unique_ptr<engine::Node> MakeLevelChooseScene() {
    // The list is read each time the scene is made, so the game services have to be ready by then,
    // but not yet at registration.
    const ResourceListFile levels(GameServices::Get().Resources(),
                                  FireNormalLevelChoose::kLevelList);
    return std::make_unique<FireNormalLevelChoose>(levels.Load<LevelChooseConfig>());
}

}  // namespace

void RegisterMenuScenes(engine::SceneRegistry& registry) {
    RegisterScene<MainMenu>(registry);
    // Registered with its own factory because its constructor takes the loaded levels, which
    // RegisterScene could not pass.
    registry.Register(std::string(FireNormalLevelChoose::kScenePath), MakeLevelChooseScene);
    RegisterScene<DialogBoxBattleFail>(registry);
    RegisterScene<DialogBoxExitGame>(registry);
    RegisterScene<MenuDialogBattle>(registry);
    RegisterScene<MenuDialogMainMenu>(registry);
    RegisterScene<DebuffButton>(registry);
}
