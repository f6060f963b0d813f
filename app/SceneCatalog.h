#pragma once

#include <string_view>

#include "engine/core/SceneRegistry.h"

namespace app {

// Every scene the executable can open by path, registered with the tree at start-up: its own
// plain title screen and every scene and prefab of the game.
class SceneCatalog {
public:
    static constexpr std::string_view kTitle = "Scene/Title/Title";
    // Opened when the command line names a level and no scene.
    static constexpr std::string_view kBattle = "Scene/MainBattle/MainBattle";
    static constexpr std::string_view kMainMenu = "Scene/MainMenu/MainMenu";
    // Opened when the command line names no scene.
    static constexpr std::string_view kDefault = kMainMenu;

    static void RegisterAll(engine::SceneRegistry& registry);
};

}  // namespace app
