/*
 * Sets up a shooter whose body plays "Fire" and releases one shot at 0.5 u.
 */
#include "game/Character/Plant/Normal/Tossary/Tossary.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

Tossary::Tossary() : PlantShooter("Tossary", kSpec) {}
