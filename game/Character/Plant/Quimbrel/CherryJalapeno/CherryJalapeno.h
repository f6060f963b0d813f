#pragma once

#include <string_view>

#include "game/Character/Plant/PlantOneUse/PlantOneUse.h"

// Burns its own row and the rows above and below it, one lane after the other.
class CherryJalapeno : public PlantOneUse {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/CherryJalapeno/CherryJalapeno";

    CherryJalapeno();

protected:
    void ReadyOver() override;
};
