/*
 * Sets up a three-headed lane shooter whose side shots take a slide time of 0.25 to change lanes.
 */
#include "game/Character/Plant/Normal/Vesquin/Vesquin.h"

namespace {

constexpr double kSlideTime = 0.25;

const PlantShooterSpec kSpec{
    .head = true,
    .threeHeads = true,
    .fireFactor = 3.0f,
    .volley = {{0.2, 1}},
    .call = {{}},
};

}  // namespace

Vesquin::Vesquin() : PlantLaneShooter("Vesquin", kSpec, kSlideTime) {}
