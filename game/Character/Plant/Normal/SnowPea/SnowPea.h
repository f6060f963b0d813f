#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One pea a volley; its projectile slows.
class SnowPea : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/SnowPea/SnowPea";

    SnowPea();
};
