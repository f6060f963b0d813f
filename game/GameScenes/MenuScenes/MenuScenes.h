#pragma once

#include "engine/core/SceneRegistry.h"

// The main menu, the level choice and the dialogs and buttons they and the battle open.
void RegisterMenuScenes(engine::SceneRegistry& registry);
