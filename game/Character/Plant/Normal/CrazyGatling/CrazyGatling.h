#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Four fans of nine peas a volley, one sound a fan.
class CrazyGatling : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/CrazyGatling/CrazyGatling";

    CrazyGatling();
};
