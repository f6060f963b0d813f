/*
 * Sets PlantShooter up to fire fans of nine shots, 5 degrees apart from -20 to 20.
 */
#include "game/Character/Plant/Normal/CrazyGatling/CrazyGatling.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kFanSpeed = 500.0f;

// A fan shot keeps the plant's lane whatever its angle.
PlantShooterSpec::Shot FanShot(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // The speed stays 500 at any angle: 20 degrees gives about (470, 171).
    return {.velocity = {std::cos(radians) * kFanSpeed, std::sin(radians) * kFanSpeed}};
}

// The first volley step has a 0 where the other four have a 1, hence four fans from five steps.
const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 4.0f,
    .volley = {{0.2, 0}, {0.2, 1}, {0.2, 1}, {0.2, 1}, {0.2, 1}},
    .call = {FanShot(-20.0f), FanShot(-15.0f), FanShot(-10.0f), FanShot(-5.0f), FanShot(0.0f),
             FanShot(5.0f), FanShot(10.0f), FanShot(15.0f), FanShot(20.0f)},
};

}  // namespace

CrazyGatling::CrazyGatling() : PlantShooter("CrazyGatling", kSpec) {}
