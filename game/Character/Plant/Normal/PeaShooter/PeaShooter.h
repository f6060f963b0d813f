#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Two peas a volley, half a fire interval apart.
class PeaShooter : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/PeaShooter/PeaShooter";

    PeaShooter();
};
