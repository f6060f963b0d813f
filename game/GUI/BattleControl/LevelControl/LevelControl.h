#pragma once

#include <string>

#include "engine/core/Node2D.h"

// Runs the level: its waves, opening and end; filled in as the battle grows.
class LevelControl : public engine::Node2D {
public:
    explicit LevelControl(std::string name = "LevelControl") : engine::Node2D(std::move(name)) {}
};
