#pragma once

#include <string_view>

#include "engine/core/Task.h"
#include "game/Character/Plant/PlantLaneShooter/PlantLaneShooter.h"

// Three heads; its own lane's pea comes from fireConponent2, and below it a second lower pea
// follows the first 0.5 u later.
class VesquinBrother : public PlantLaneShooter {
public:
    static constexpr std::string_view kScenePath =
        "Prefab/Character/Plant/Quimbrel/VesquinBrother/VesquinBrother";

    VesquinBrother();

    // The fire sound, the own-lane shot, the upper shot, then the lower shot and the second one.
    void ProjectileCreate() override;

private:
    // Goes below the row the plant stands in when it leaves, and not at all from the bottom
    // lane, so a plant carried meanwhile never shoots off the lawn.
    engine::Task SecondLowerShot();
};
