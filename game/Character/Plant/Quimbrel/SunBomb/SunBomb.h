#pragma once

#include <string_view>

#include "game/Character/Plant/Normal/CherryBomb/CherryBomb.h"

// The bomb bred with a sun maker: its blast's events are its scene's (sun where it reaches).
class SunBomb : public CherryBomb {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/SunBomb/SunBomb";

    SunBomb() : CherryBomb("SunBomb") {}
};
