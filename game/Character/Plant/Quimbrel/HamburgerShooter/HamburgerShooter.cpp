/*
 * Hands PlantShooter a table for a rapid burst after a pause.
 */
#include "game/Character/Plant/Quimbrel/HamburgerShooter/HamburgerShooter.h"

namespace {

// The 0.5 step has count 0 and only waits; the calls then run from 0.55 to 0.9 u.
const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 3.0f,
    .idleFactor = 0.5f,
    .volley = {{0.5, 0},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1},
               {0.05, 1}},
    .call = {{}},
};

}  // namespace

HamburgerShooter::HamburgerShooter() : PlantShooter("HamburgerShooter", kSpec) {}
