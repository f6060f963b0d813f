/*
 * Sets up a one-head shooter whose first volley step only waits; the other seven shoot at 0.4 to
 * 1.6 u, each drawing speed and height afresh.
 */
#include "game/Character/Plant/Normal/GatlingPea/GatlingPea.h"

namespace {

const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 4.0f,
    .volley = {{0.2, 0}, {0.2, 1}, {0.2, 1}, {0.2, 1}, {0.2, 1}, {0.2, 1}, {0.2, 1}, {0.2, 1}},
    .call = {{.speedMin = 400.0f,
              .speedMax = 600.0f,
              .offsetMin = {0.0f, -15.0f},
              .offsetMax = {0.0f, 15.0f}}},
};

}  // namespace

GatlingPea::GatlingPea() : PlantShooter("GatlingPea", kSpec) {}
