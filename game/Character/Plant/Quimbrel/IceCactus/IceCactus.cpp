/*
 * Hands PlantLaneShooter a table with one call a volley, 0.5 u in, and a slide time of 0.5.
 */
#include "game/Character/Plant/Quimbrel/IceCactus/IceCactus.h"

namespace {

constexpr double kSlideTime = 0.5;

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 2.0f,
    .volley = {{0.5, 1}},
    .call = {{}},
};

}  // namespace

IceCactus::IceCactus() : PlantLaneShooter("IceCactus", kSpec, kSlideTime) {}
