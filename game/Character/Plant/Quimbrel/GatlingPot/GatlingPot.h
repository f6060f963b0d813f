#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Three peas a volley at scattered speeds and heights.
class GatlingPot : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/GatlingPot/GatlingPot";

    GatlingPot();
};
