/*
 * Sets up a shooter without a head that makes one default shot 0.5 u into a volley.
 */
#include "game/Character/Plant/Normal/Lobwen/Lobwen.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

Lobwen::Lobwen() : PlantShooter("Lobwen", kSpec) {}
