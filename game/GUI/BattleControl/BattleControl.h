#pragma once

#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/NodeRef.h"
#include "game/GUI/BattleControl/LevelControl/LevelControl.h"
#include "game/GUI/BattleControl/PlantControl/PlantControl.h"
#include "game/GUI/BattleControl/SeedBank/BattleSeedBank.h"
#include "game/GUI/BattleControl/SunControl/SunControl.h"

// The root of the battle scene. It knows its character layer (every character of the battle
// is a direct child of it) and its controllers; the scene that builds it sets them.
class BattleControl : public engine::Node2D {
public:
    explicit BattleControl(std::string name = "BattleControl");

    engine::NodeRef<engine::Node2D> characterNode;
    engine::NodeRef<PlantControl> plantControl;
    engine::NodeRef<SunControl> sunControl;
    engine::NodeRef<BattleSeedBank> seedBank;
    engine::NodeRef<LevelControl> levelControl;
};
