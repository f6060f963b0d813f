#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// Three volley calls, each a lobbed cabbage and then a pea.
class GatlingCabbage : public PlantShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/GatlingCabbage/GatlingCabbage";

    GatlingCabbage();
};
