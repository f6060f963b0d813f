/*
 * Declares a kind that differs from the shared shooter by scene path and constructor.
 */
#pragma once

#include <string_view>

#include "game/Character/Plant/PlantShooter/PlantShooter.h"

// One lobbed shot a volley.
class Tossary : public PlantShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Tossary/Tossary";

    Tossary();
};
