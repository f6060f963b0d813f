/*
 * Declares a one-use plant that keeps the inherited Idle and Ready cycle and overrides only its
 * ending.
 */
#pragma once

#include <string_view>

#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

// Burns its whole row.
class Jalapeno : public PlantOneUse {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/Jalapeno/Jalapeno";

    Jalapeno();

protected:
    void ReadyOver() override;
};
