/*
 * Registers the battle scene under its path, with a factory that builds its node tree.
 */
#include "game/GameScenes/BattleScenes/BattleScenes.h"

#include <string>

#include "game/GameScenes/BattleScenes/MainBattleScene/MainBattleScene.h"

void RegisterBattleScenes(engine::SceneRegistry& registry) {
    registry.Register(std::string(MainBattleScene::kScenePath), [] { return MainBattleScene::Build(); });
}
