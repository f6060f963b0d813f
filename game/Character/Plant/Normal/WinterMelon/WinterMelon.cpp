/*
 * Sets up a shooter without a head: one default shot at 0.5 u, body clip scaled by 3.
 */
#include "game/Character/Plant/Normal/WinterMelon/WinterMelon.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

WinterMelon::WinterMelon() : PlantShooter("WinterMelon", kSpec) {}
