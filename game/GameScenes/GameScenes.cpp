/*
 * Fills one registry by handing it to the battle, menu, plant and prefab groups in turn; a new
 * group needs its call here.
 */
#include "game/GameScenes/GameScenes.h"

#include "game/GameScenes/BattleScenes/BattleScenes.h"
#include "game/GameScenes/MenuScenes/MenuScenes.h"
#include "game/GameScenes/PlantScenes/PlantScenes.h"
#include "game/GameScenes/PrefabScenes/PrefabScenes.h"

void RegisterGameScenes(engine::SceneRegistry& registry) {
    RegisterBattleScenes(registry);
    RegisterMenuScenes(registry);
    RegisterPlantScenes(registry);
    RegisterPrefabScenes(registry);
}
