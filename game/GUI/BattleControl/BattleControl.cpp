#include "game/GUI/BattleControl/BattleControl.h"

BattleControl::BattleControl(std::string name) : engine::Node2D(std::move(name)) {}
