/*
 * Sets PlantShooter up with two volley steps and a call of two parallel shots, 5 above and 5
 * below; equal offsetMin and offsetMax leave no spread.
 */
#include "game/Character/Plant/Normal/Cattail/Cattail.h"

namespace {

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 5.0f,
    .fireStartedTwice = true,
    .volley = {{0.5, 1}, {0.25, 1}},
    .call = {{.velocity = {300.0f, 0.0f}, .offsetMin = {0.0f, 5.0f}, .offsetMax = {0.0f, 5.0f}},
             {.velocity = {300.0f, 0.0f}, .offsetMin = {0.0f, -5.0f}, .offsetMax = {0.0f, -5.0f}}},
};

}  // namespace

Cattail::Cattail() : PlantShooter("Cattail", kSpec) {}
