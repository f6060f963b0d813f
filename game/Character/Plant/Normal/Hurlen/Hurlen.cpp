/*
 * Sets up a shooter without a head, so the body plays "FireKernal" and its end leaves Fire.
 */
#include "game/Character/Plant/Normal/Hurlen/Hurlen.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "FireKernal",
    .fireFactor = 3.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

Hurlen::Hurlen() : PlantShooter("Hurlen", kSpec) {}
