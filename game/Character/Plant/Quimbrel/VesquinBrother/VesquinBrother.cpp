/*
 * Replaces the lane shooter's volley with its own shots and a delayed extra one, run as a
 * coroutine.
 */
#include "game/Character/Plant/Quimbrel/VesquinBrother/VesquinBrother.h"

namespace {

constexpr double kSlideTime = 0.25;
constexpr double kSecondLowerU = 0.5;

const PlantShooterSpec kSpec{
    .head = true,
    .threeHeads = true,
    .fireFactor = 3.0f,
    .volley = {{0.2, 1}},
    .call = {{.from = PlantShooterSpec::FROM::FIRE2}},
};

}  // namespace

VesquinBrother::VesquinBrother() : PlantLaneShooter("VesquinBrother", kSpec, kSlideTime) {}

void VesquinBrother::ProjectileCreate() {
    FireSound();
    OwnLaneShots();
    SideShot(-1);
    // Without a lane below, both lower shots are skipped, as the coroutine is never started.
    if (!HasLane(1))
        return;
    SideShot(1);
    StartCoroutine(SecondLowerShot());
}

engine::Task VesquinBrother::SecondLowerShot() {
    co_await FireWait(fireConponent, kSecondLowerU);
    // The plant may have been destroyed during the wait.
    if (!IsDestroyed())
        SideShot(1);
}
