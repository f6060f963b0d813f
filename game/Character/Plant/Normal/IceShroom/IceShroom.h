#pragma once

#include <string_view>

#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

// Freezes what its scene's effect reaches (the whole field), without a sound or a flash.
class IceShroom : public PlantOneUse {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/IceShroom/IceShroom";

    IceShroom();
};
