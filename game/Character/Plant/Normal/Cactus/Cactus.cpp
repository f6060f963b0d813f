/*
 * Sets PlantShooter up with one volley step and one shot left at its defaults.
 */
#include "game/Character/Plant/Normal/Cactus/Cactus.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 2.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

Cactus::Cactus() : PlantShooter("Cactus", kSpec) {}
