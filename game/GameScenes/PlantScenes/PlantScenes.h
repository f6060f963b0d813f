#pragma once

#include "engine/core/SceneRegistry.h"

// Every plant kind's scene, by its data path.
void RegisterPlantScenes(engine::SceneRegistry& registry);
