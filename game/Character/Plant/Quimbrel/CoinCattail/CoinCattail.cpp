/*
 * Hands PlantShooter a table with one call a volley, 0.5 u in, its start shifted up to 10 either
 * way on both axes.
 */
#include "game/Character/Plant/Quimbrel/CoinCattail/CoinCattail.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .volley = {{0.5, 1}},
    .call = {{.velocity = {300.0f, 0.0f},
              .offsetMin = {-10.0f, -10.0f},
              .offsetMax = {10.0f, 10.0f}}},
};

}  // namespace

CoinCattail::CoinCattail() : PlantShooter("CoinCattail", kSpec) {}
