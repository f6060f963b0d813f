#pragma once

#include <string_view>

#include "game/Character/Plant/PlantLaneShooter/PlantLaneShooter.h"

// Three heads, a pea into its own lane and one into each lane beside it a volley.
class Vesquin : public PlantLaneShooter {
public:
    static constexpr std::string_view kScenePath = "Prefab/Character/Plant/Normal/Vesquin/Vesquin";

    Vesquin();
};
