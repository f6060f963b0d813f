/*
 * Adds a back head to the one-head shooter. The Idle and Fire overrides run the base step first,
 * then drive the back head's clip. The volley's second step makes zero forward calls but still
 * gets its extra backward shot.
 */
#include "game/Character/Plant/Normal/SplitPea/SplitPea.h"

namespace {

constexpr engine::Vector2 kBackVelocity{-500.0f, 0.0f};
constexpr double kBackRestartU = 0.2;

// The forward call at 0.2 u; the backward calls come with it and 0.2 u after it.
const PlantShooterSpec kSpec{
    .head = true,
    .fireClip = "HeadFire",
    .fireFactor = 2.0f,
    .volley = {{0.2, 1}, {0.2, 0}},
    .call = {{}},
};

}  // namespace

SplitPea::SplitPea() : PlantShooter("SplitPea", kSpec) {}

void SplitPea::PlantReady() {
    PlantShooter::PlantReady();
    if (backHeadSprite)
        backHeadState_ = backHeadSprite->GetAnimationState();
}

void SplitPea::VolleyStepExtra(std::size_t /*step*/) {
    ProjectileBackCreate();
}

void SplitPea::ProjectileBackCreate() {
    Shoot(fireConponentBack, kBackVelocity);
    FireSound();
}

void SplitPea::IdleEntered() {
    PlantShooter::IdleEntered();
    ClipPlay(backHeadState_, "HeadBackIdle", true);
}

void SplitPea::IdleProcessing(double delta) {
    PlantShooter::IdleProcessing(delta);
    ClipFollowBody(backHeadState_);
    ClipScale(backHeadState_, 1.0f);
}

void SplitPea::FireEntered() {
    PlantShooter::FireEntered();
    ClipPlayFrom(backHeadState_, "HeadBackFire");
    // Starts the back clip again at 0.2 u, about when the first backward shot leaves, so it plays
    // anew for the one at 0.4 u.
    StartCoroutine(
        ClipRestart(backHeadState_, "HeadBackFire", FireWait(fireConponent, kBackRestartU)));
}

void SplitPea::FireProcessing(double delta) {
    PlantShooter::FireProcessing(delta);
    // Matches fireFactor in kSpec, so both heads fire at one pace.
    ClipScale(backHeadState_, 2.0f);
}
