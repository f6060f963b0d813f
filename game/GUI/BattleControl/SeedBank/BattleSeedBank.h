#pragma once

#include <string>

#include "engine/core/Node2D.h"

// The seed bank of the battle: packets, sun and experience; filled in as the battle grows.
class BattleSeedBank : public engine::Node2D {
public:
    explicit BattleSeedBank(std::string name = "BattleSeedBank")
        : engine::Node2D(std::move(name)) {}
};
