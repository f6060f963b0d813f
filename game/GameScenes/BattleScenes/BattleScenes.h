/*
 * Declares the call that adds the battle scene to a registry.
 */
#pragma once

#include "engine/core/SceneRegistry.h"

void RegisterBattleScenes(engine::SceneRegistry& registry);
