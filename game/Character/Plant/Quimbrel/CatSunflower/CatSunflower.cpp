/*
 * Hands PlantShooter a table with one call a volley, 0.5 u in, launched at velocity (300, 0).
 */
#include "game/Character/Plant/Quimbrel/CatSunflower/CatSunflower.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 5.0f,
    .volley = {{0.5, 1}},
    .call = {{.velocity = {300.0f, 0.0f}}},
};

}  // namespace

CatSunflower::CatSunflower() : PlantShooter("CatSunflower", kSpec) {}
