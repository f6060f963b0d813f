#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two piercing spikes a volley, half a fire interval apart.
class CactusShooter : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/CactusShooter/CactusShooter";

    CactusShooter();
};
