#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two homing spikes a volley; the fire clip starts twice.
class CatPot : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Quimbrel/CatPot/CatPot";

    CatPot();
};
