#pragma once

#include <string>
#include <vector>

#include "game/Character/ArmorConfig/ArmorConfig.h"

// The health state of one armour piece a character wears in a battle.
class ArmorInstance {
public:
    ArmorInstance() = default;
    // Health is the preset's times hpScale (at least 1).
    ArmorInstance(const ArmorConfig& config, float hpScale);

    std::string name;
    ArmorConfig::ARMORTYPE type = ArmorConfig::ARMORTYPE::BODY;
    float hp = 0.0f;
    float hpMax = 0.0f;
    // -1 intact, then 0 and 1 as its break points are crossed; kinds show skin 1, 2 or 3.
    int breakPointStage = -1;
    // Fractions of hpMax, from high to low (ArmorConfig::breakPoint).
    std::vector<float> breakPoint;
};
