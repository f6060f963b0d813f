/*
 * Declares a kind that adds a scene path and constructor to the shared shooter.
 */
#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One lobbed kernel a volley.
class Hurlen : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Hurlen/Hurlen";

    Hurlen();
};
