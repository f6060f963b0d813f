/*
 * Integrates a one-time throw by hand: Drop() stores the motion, and Process() moves, turns and
 * fades the node until Finish() ends it.
 */
#include "game/Character/BoneNodeArmorDrop/BoneNodeArmorDrop.h"

#include <algorithm>
#include <numbers>

BoneNodeArmorDrop::BoneNodeArmorDrop(std::string name) : engine::Node2D(std::move(name)) {}

void BoneNodeArmorDrop::Drop(engine::Vector2 velocity, float spin) {
    if (dropped_)
        return;
    dropped_ = true;
    dropping_ = true;
    velocity_ = velocity;
    spin_ = spin;
    time_ = 0.0;
}

void BoneNodeArmorDrop::Process(double delta) {
    if (!dropping_)
        return;
    const float dt = static_cast<float>(delta);
    time_ += delta;
    velocity_.y += kGravity * dt;
    SetPosition(GetPosition() + velocity_ * dt);
    SetRotation(GetRotation() + spin_ * dt * std::numbers::pi_v<float> / 180.0f);
    if (time_ > kFallTime) {
        // At 0.7 s the fade is 0.1 / 0.2, so alpha is 0.5. The clamp covers a last step that
        // overshoots the end.
        const double fade = (time_ - kFallTime) / kFadeTime;
        SetModulate(GetModulate().WithAlpha(static_cast<float>(std::max(1.0 - fade, 0.0))));
    }
    if (time_ >= kFallTime + kFadeTime)
        Finish();
}

void BoneNodeArmorDrop::Finish() {
    // Cleared before the signal, so handlers see IsDropping() as false.
    dropping_ = false;
    Hide();
    finished.Emit();
}
