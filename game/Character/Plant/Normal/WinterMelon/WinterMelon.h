#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One lobbed, slowing melon a volley that splashes its neighbours.
class WinterMelon : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/WinterMelon/WinterMelon";

    WinterMelon();
};
