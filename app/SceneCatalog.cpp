/*
 * Fills a scene registry with a factory for the title screen, then with the scenes the game
 * registers itself.
 */
#include "app/SceneCatalog.h"

#include <memory>
#include <string>

#include "app/TitleScreen.h"
#include "game/GameScenes/GameScenes.h"

namespace app {

void SceneCatalog::RegisterAll(engine::SceneRegistry& registry) {
    registry.Register(std::string(kTitle), [] { return std::make_unique<TitleScreen>("Title"); });
    RegisterGameScenes(registry);
}

}  // namespace app
