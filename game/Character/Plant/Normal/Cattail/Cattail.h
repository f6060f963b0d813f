#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two pairs of homing spikes a volley; the fire clip starts twice.
class Cattail : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Cattail/Cattail";

    Cattail();
};
