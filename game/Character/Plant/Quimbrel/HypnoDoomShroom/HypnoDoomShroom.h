#pragma once

#include <string_view>

#include "game/Character/Plant/Normal/Doomshroom/Doomshroom.h"

// The large bomb bred with a charmer: its blast's events are its scene's (it charms).
class HypnoDoomShroom : public Doomshroom {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/HypnoDoomShroom/HypnoDoomShroom";

    HypnoDoomShroom() : Doomshroom("HypnoDoomShroom") {}
};
