#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two homing, slowing shots a volley; the fire clip starts twice.
class WinterMelonCattail : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/WinterMelonCattail/WinterMelonCattail";

    WinterMelonCattail();
};
