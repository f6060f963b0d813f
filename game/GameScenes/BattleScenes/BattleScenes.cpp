#include "game/GameScenes/BattleScenes/BattleScenes.h"

void RegisterBattleScenes(engine::SceneRegistry& /*registry*/) {}
