/*
 * Sets up a one-head shooter with one default shot a volley; the spec holds no slowing.
 */
#include "game/Character/Plant/Normal/SnowPea/SnowPea.h"

namespace {

const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 2.0f,
    .volley = {{0.2, 1}},
    .call = {{}},
};

}  // namespace

SnowPea::SnowPea() : PlantShooter("SnowPea", kSpec) {}
