#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Task.h"
#include "game/Character/Plant/BattlePlantKind/BattlePlantKind.h"

// Scatters sweets over the 3 x 3 cells round it: kActWait s after it is planted its effect
// runs and every grave in the block goes, kGoWait s later the plant goes. Both waits are plain
// game seconds, whatever the plant's own time does.
class Candy : public BattlePlantKind {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Candy/Candy";
    static constexpr double kActWait = 0.1;
    static constexpr double kGoWait = 1.0;
    static constexpr float kAreaCells = 2.5f;

    Candy();

    // Destroys the graves of the block round the plant's cell, clipped to the lawn, and throws
    // sweets on each of its cells. Returns the cells whose graves it destroyed.
    nlohmann::json Clear();

protected:
    void PlantReady() override;

private:
    engine::Task Act();
};
