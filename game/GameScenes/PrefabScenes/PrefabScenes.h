/*
 * Declares the call that registers battle item, effect, projectile and zombie scenes.
 */
#pragma once

#include "engine/core/SceneRegistry.h"

void RegisterPrefabScenes(engine::SceneRegistry& registry);
