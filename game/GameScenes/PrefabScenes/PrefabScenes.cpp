#include "game/GameScenes/PrefabScenes/PrefabScenes.h"

void RegisterPrefabScenes(engine::SceneRegistry& /*registry*/) {}
