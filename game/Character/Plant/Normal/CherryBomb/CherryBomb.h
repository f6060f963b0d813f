#pragma once

#include <string>
#include <string_view>

#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

// A bomb: goes off over the 3 x 3 cells round it soon after it is planted.
class CherryBomb : public PlantOneUse {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/CherryBomb/CherryBomb";

    explicit CherryBomb(std::string name = "CherryBomb");
};
