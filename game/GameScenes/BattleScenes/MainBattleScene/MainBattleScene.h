#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Node.h"

// Builds the battle scene: the world (background, lawn, tombstones, characters, suns, the
// fail area), the level controller with its camera, labels and timers, and the front UI
// (seed bank, menu button, speed-up box).
class MainBattleScene {
public:
    static constexpr std::string_view kScenePath = "Scene/MainBattle/MainBattle";

    static std::unique_ptr<engine::Node> Build();
};
