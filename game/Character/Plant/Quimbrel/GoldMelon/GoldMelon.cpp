/*
 * Hands PlantShooter a table whose single step, 0.5 u in, makes its call twice at once.
 */
#include "game/Character/Plant/Quimbrel/GoldMelon/GoldMelon.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .volley = {{0.5, 2}},
    .call = {{.speedMin = 400.0f, .speedMax = 600.0f}},
};

}  // namespace

GoldMelon::GoldMelon() : PlantShooter("GoldMelon", kSpec) {}
