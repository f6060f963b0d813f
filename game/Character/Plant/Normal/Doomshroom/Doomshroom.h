#pragma once

#include <string>
#include <string_view>

#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

// A large bomb: a slow fuse, then a blast over the 5 x 5 cells round it.
class Doomshroom : public PlantOneUse {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Normal/Doomshroom/Doomshroom";

    explicit Doomshroom(std::string name = "Doomshroom");
};
