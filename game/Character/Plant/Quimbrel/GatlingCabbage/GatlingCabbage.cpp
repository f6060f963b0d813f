/*
 * Hands PlantShooter a table whose every call makes two shots, only the second scattered in
 * height.
 */
#include "game/Character/Plant/Quimbrel/GatlingCabbage/GatlingCabbage.h"

namespace {

// The first volley step has count 0 and only waits, so calls come at 0.4, 0.6 and 0.8 u.
const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 4.0f,
    .volley = {{0.2, 0}, {0.2, 1}, {0.2, 1}, {0.2, 1}},
    .call = {{.from = PlantShooterSpec::FROM::FIRE2, .speedMin = 400.0f, .speedMax = 600.0f},
             {.speedMin = 400.0f,
              .speedMax = 600.0f,
              .offsetMin = {0.0f, -15.0f},
              .offsetMax = {0.0f, 15.0f}}},
};

}  // namespace

GatlingCabbage::GatlingCabbage() : PlantShooter("GatlingCabbage", kSpec) {}
