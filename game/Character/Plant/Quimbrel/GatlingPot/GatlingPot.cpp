/*
 * Hands PlantShooter a table of one-shot calls. The first step only waits, so they come at 0.4,
 * 0.6 and 0.8 u.
 */
#include "game/Character/Plant/Quimbrel/GatlingPot/GatlingPot.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 4.0f,
    .volley = {{0.2, 0}, {0.2, 1}, {0.2, 1}, {0.2, 1}},
    .call = {{.speedMin = 400.0f,
              .speedMax = 600.0f,
              .offsetMin = {0.0f, -15.0f},
              .offsetMax = {0.0f, 15.0f}}},
};

}  // namespace

GatlingPot::GatlingPot() : PlantShooter("GatlingPot", kSpec) {}
