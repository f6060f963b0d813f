#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One homing shot a volley from a scattered point.
class CoinCattail : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/CoinCattail/CoinCattail";

    CoinCattail();
};
