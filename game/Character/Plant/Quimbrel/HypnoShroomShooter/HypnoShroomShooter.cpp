/*
 * Fires through PlantLaneShooter once a volley and counts its own age to end its life.
 */
#include "game/Character/Plant/Quimbrel/HypnoShroomShooter/HypnoShroomShooter.h"

namespace {

constexpr double kSlideTime = 0.5;

const PlantShooterSpec kSpec{
    .head = false,
    .fireClip = "Fire",
    .fireFactor = 1.0f,
    .volley = {{0.6, 1}},
    .call = {{}},
};

}  // namespace

HypnoShroomShooter::HypnoShroomShooter()
    : PlantLaneShooter("HypnoShroomShooter", kSpec, kSlideTime) {}

void HypnoShroomShooter::KindStep(double delta) {
    PlantLaneShooter::KindStep(delta);
    // Age grows with animeScale: at 2, a span of 20 is used up in 10 s of delta.
    time += delta * animeScale;
    if (time >= dieTime)
        Destroy();
}
