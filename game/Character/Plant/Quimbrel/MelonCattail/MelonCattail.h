#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Three homing melons a volley, each from its own scattered point.
class MelonCattail : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/MelonCattail/MelonCattail";

    MelonCattail();
};
