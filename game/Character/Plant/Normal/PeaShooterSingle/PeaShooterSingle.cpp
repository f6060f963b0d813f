/*
 * Sets up a one-head shooter that makes one default shot, at speed 500, 0.2 u into a volley.
 */
#include "game/Character/Plant/Normal/PeaShooterSingle/PeaShooterSingle.h"

namespace {

const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 2.0f,
    .volley = {{0.2, 1}},
    .call = {{}},
};

}  // namespace

PeaShooterSingle::PeaShooterSingle() : PlantShooter("PeaShooterSingle", kSpec) {}
