#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two lobbed melons at once a volley, two sounds.
class GoldMelon : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/GoldMelon/GoldMelon";

    GoldMelon();
};
