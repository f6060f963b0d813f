#pragma once

#include <string_view>

#include "game/Character/Plant/PlantLaneShooter/PlantLaneShooter.h"

// Shoots into three lanes for dieTime s of plant time, then removes itself.
class HypnoShroomShooter : public PlantLaneShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/HypnoShroomShooter/HypnoShroomShooter";

    HypnoShroomShooter();

    // Plant seconds lived, and the life span; the span itself counts as reached.
    double time = 0.0;
    double dieTime = 20.0;

protected:
    void KindStep(double delta) override;
};
