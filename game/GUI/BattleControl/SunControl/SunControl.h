#pragma once

#include <string>

#include "engine/core/Node2D.h"

// The parent of the battle's suns; the sky sun and sun collection come later.
class SunControl : public engine::Node2D {
public:
    explicit SunControl(std::string name = "SunControl") : engine::Node2D(std::move(name)) {}
};
