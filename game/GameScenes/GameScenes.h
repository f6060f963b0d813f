#pragma once

#include "engine/core/SceneRegistry.h"

// Registers every scene and prefab of the game with the tree's registry, by its data path.
void RegisterGameScenes(engine::SceneRegistry& registry);
