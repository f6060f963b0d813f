#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Seven peas a volley at scattered speeds and heights.
class GatlingPea : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/GatlingPea/GatlingPea";

    GatlingPea();
};
