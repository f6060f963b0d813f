#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Eight quick shots a volley; idles at half speed.
class HamburgerShooter : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/HamburgerShooter/HamburgerShooter";

    HamburgerShooter();
};
