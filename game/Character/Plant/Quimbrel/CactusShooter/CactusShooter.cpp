/*
 * Hands PlantShooter a firing table with two single calls, at 0.2 u and at 0.7 u.
 */
#include "game/Character/Plant/Quimbrel/CactusShooter/CactusShooter.h"

namespace {

const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 2.0f,
    .volley = {{0.2, 1}, {0.5, 1}},
    .call = {{}},
};

}  // namespace

CactusShooter::CactusShooter() : PlantShooter("CactusShooter", kSpec) {}
