#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One slow homing shot a volley.
class CatSunflower : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/CatSunflower/CatSunflower";

    CatSunflower();
};
