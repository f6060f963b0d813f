/*
 * Hands PlantShooter a table with two single calls, at 0.5 u and at 0.75 u, both launched at
 * velocity (300, 0).
 */
#include "game/Character/Plant/Quimbrel/WinterMelonCattail/WinterMelonCattail.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 5.0f,
    .fireStartedTwice = true,
    .volley = {{0.5, 1}, {0.25, 1}},
    .call = {{.velocity = {300.0f, 0.0f}}},
};

}  // namespace

WinterMelonCattail::WinterMelonCattail() : PlantShooter("WinterMelonCattail", kSpec) {}
