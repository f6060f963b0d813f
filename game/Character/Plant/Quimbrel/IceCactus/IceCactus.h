#pragma once

#include <string_view>

#include "game/Character/Plant/PlantLaneShooter/PlantLaneShooter.h"

// Icy spikes into its own lane and the lanes beside it.
class IceCactus : public PlantLaneShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/IceCactus/IceCactus";

    IceCactus();
};
