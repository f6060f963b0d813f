/*
 * Declares a PlantShooter kind that adds only its scene path and a constructor.
 */
#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One piercing spike a volley.
class Cactus : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Cactus/Cactus";

    Cactus();
};
